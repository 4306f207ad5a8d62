// C dialect and warning options, and the language hooks of the C front end.

#include "c/c-lang.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "c/c-lex.h"
#include "c/c-pragma.h"
#include "c/c-tree.h"
#include "tree/print-tree.h"

// Every C dialect and warning option with its value before decoding.
#define ZOL_C_OPTIONS(X)                                                                           \
  X(flag_traditional, 0)                                                                           \
  X(flag_allow_single_precision, 0)                                                                \
  X(dollars_in_ident, 0)                                                                           \
  X(flag_signed_char, 0)                                                                           \
  X(flag_signed_bitfields, 1)                                                                      \
  X(explicit_flag_signed_bitfields, 0)                                                             \
  X(flag_short_enums, 0)                                                                           \
  X(flag_cond_mismatch, 0)                                                                         \
  X(flag_short_double, 0)                                                                          \
  X(flag_no_asm, 0)                                                                                \
  X(flag_no_builtin, 0)                                                                            \
  X(flag_no_nonansi_builtin, 0)                                                                    \
  X(flag_no_ident, 0)                                                                              \
  X(warn_implicit, 0)                                                                              \
  X(warn_write_strings, 0)                                                                         \
  X(warn_cast_qual, 0)                                                                             \
  X(warn_bad_function_cast, 0)                                                                     \
  X(warn_pointer_arith, 0)                                                                         \
  X(warn_strict_prototypes, 0)                                                                     \
  X(warn_missing_prototypes, 0)                                                                    \
  X(warn_missing_declarations, 0)                                                                  \
  X(warn_redundant_decls, 0)                                                                       \
  X(warn_nested_externs, 0)                                                                        \
  X(warn_traditional, 0)                                                                           \
  X(warn_format, 0)                                                                                \
  X(warn_char_subscripts, 0)                                                                       \
  X(warn_conversion, 0)                                                                            \
  X(warn_parentheses, 0)                                                                           \
  X(warn_return_type, 0)                                                                           \
  X(warn_missing_braces, 0)

// Turns each entry of the list into a global definition with its starting value, so
// X(flag_signed_bitfields, 1) becomes int flag_signed_bitfields = 1. The matching extern
// declarations in the header are written by hand, so a new entry needs one there too.
#define ZOL_DEFINE_OPTION(name, value) int name = value;
ZOL_C_OPTIONS(ZOL_DEFINE_OPTION)
#undef ZOL_DEFINE_OPTION

namespace {
// Expands the same list a second time, now as assignments. Because the definitions and the reset
// share one list, an option added there gets its reset value without another edit, and the two
// values cannot drift apart.
void reset_c_options() {
// The expansion has no int in front of the name: with it, each line would declare a local variable
// and leave the global untouched.
#define ZOL_RESET_OPTION(name, value) name = value;
  ZOL_C_OPTIONS(ZOL_RESET_OPTION)
#undef ZOL_RESET_OPTION
}
// Constructing this object hands over reset_c_options under the run scope, together with a label
// for it.
state_reset_registration reset_c_option_state(state_scope::run, reset_c_options, "C options");
} // namespace

// Not an entry of the option list, so reset_c_options leaves its value alone; set_yydebug is the
// function here that writes it.
int yydebug;

namespace {

// One effect of an option: store value into the variable.  An option with
// several effects has several consecutive rows; a row without a variable
// accepts the option and does nothing.
struct c_option_row {
  // The complete spelling, dashes included. It is compared as a whole, so "-Wformat" does not
  // match a longer argument that merely begins that way.
  const char *text;
  // Null in the accept-only rows, which is why the decoder tests it before reading or writing
  // through it.
  int *variable;
  int value;
  // Keeps a stronger earlier choice: a variable that already holds 1 is not replaced by this row's
  // value.
  bool unless_one; // store only when the variable is not already 1
};

// Takes the variable by name and stores its address, so the row writes straight to the global when
// the option is decoded.
#define C_SET(TEXT, VAR, VALUE)                                                                    \
  { TEXT, &VAR, VALUE, false }
#define C_ACCEPT(TEXT)                                                                             \
  { TEXT, nullptr, 0, false }
// Makes two rows by joining string literals: C_WARN("format", warn_format) gives "-Wformat"
// storing 1 and "-Wno-format" storing 0. The two texts differ, so they count as separate options.
#define C_WARN(NAME, VAR) C_SET("-W" NAME, VAR, 1), C_SET("-Wno-" NAME, VAR, 0)

// Rows with the same text must stay next to each other. The decoder starts at the first match and
// stops at the first different text, so a row placed apart from its group would have no effect.
// Some rows write variables that are not in the option list above, such as flag_writable_strings
// and warn_unused, and reset_c_options does not restore those.
const c_option_row c_options[] = {
    C_SET("-ftraditional", flag_traditional, 1),
    C_SET("-ftraditional", flag_writable_strings, 1),
    C_SET("-ftraditional", dollars_in_ident, 1),
    C_SET("-traditional", flag_traditional, 1),
    C_SET("-traditional", flag_writable_strings, 1),
    C_SET("-traditional", dollars_in_ident, 1),
    C_SET("-fallow-single-precision", flag_allow_single_precision, 1),
    C_SET("-fnotraditional", flag_traditional, 0),
    C_SET("-fnotraditional", flag_writable_strings, 0),
    C_SET("-fnotraditional", dollars_in_ident, 0),
    C_SET("-fno-traditional", flag_traditional, 0),
    C_SET("-fno-traditional", flag_writable_strings, 0),
    C_SET("-fno-traditional", dollars_in_ident, 0),
    C_SET("-fdollars-in-identifiers", dollars_in_ident, 1),
    C_SET("-fno-dollars-in-identifiers", dollars_in_ident, 0),
    C_SET("-fsigned-char", flag_signed_char, 1),
    C_SET("-funsigned-char", flag_signed_char, 0),
    C_SET("-fno-signed-char", flag_signed_char, 0),
    C_SET("-fno-unsigned-char", flag_signed_char, 1),
    C_SET("-fsigned-bitfields", flag_signed_bitfields, 1),
    C_SET("-fsigned-bitfields", explicit_flag_signed_bitfields, 1),
    C_SET("-fno-unsigned-bitfields", flag_signed_bitfields, 1),
    C_SET("-fno-unsigned-bitfields", explicit_flag_signed_bitfields, 1),
    C_SET("-funsigned-bitfields", flag_signed_bitfields, 0),
    C_SET("-funsigned-bitfields", explicit_flag_signed_bitfields, 1),
    C_SET("-fno-signed-bitfields", flag_signed_bitfields, 0),
    C_SET("-fno-signed-bitfields", explicit_flag_signed_bitfields, 1),
    C_SET("-fshort-enums", flag_short_enums, 1),
    C_SET("-fno-short-enums", flag_short_enums, 0),
    C_SET("-fcond-mismatch", flag_cond_mismatch, 1),
    C_SET("-fno-cond-mismatch", flag_cond_mismatch, 0),
    C_SET("-fshort-double", flag_short_double, 1),
    C_SET("-fno-short-double", flag_short_double, 0),
    C_SET("-fasm", flag_no_asm, 0),
    C_SET("-fno-asm", flag_no_asm, 1),
    C_SET("-fbuiltin", flag_no_builtin, 0),
    C_SET("-fno-builtin", flag_no_builtin, 1),
    C_SET("-fno-ident", flag_no_ident, 1),
    C_SET("-fident", flag_no_ident, 0),
    C_SET("-ansi", flag_no_asm, 1),
    C_SET("-ansi", flag_no_nonansi_builtin, 1),
    C_SET("-ansi", dollars_in_ident, 0),
    C_WARN("implicit", warn_implicit),
    C_WARN("write-strings", warn_write_strings),
    C_WARN("cast-qual", warn_cast_qual),
    C_WARN("bad-function-cast", warn_bad_function_cast),
    C_WARN("pointer-arith", warn_pointer_arith),
    C_WARN("strict-prototypes", warn_strict_prototypes),
    C_WARN("missing-prototypes", warn_missing_prototypes),
    C_WARN("missing-declarations", warn_missing_declarations),
    C_WARN("redundant-decls", warn_redundant_decls),
    C_WARN("nested-externs", warn_nested_externs),
    C_WARN("traditional", warn_traditional),
    C_WARN("format", warn_format),
    C_WARN("char-subscripts", warn_char_subscripts),
    C_WARN("conversion", warn_conversion),
    C_WARN("parentheses", warn_parentheses),
    C_WARN("return-type", warn_return_type),
    C_ACCEPT("-Wcomment"),
    C_ACCEPT("-Wno-comment"),
    C_ACCEPT("-Wcomments"),
    C_ACCEPT("-Wno-comments"),
    C_ACCEPT("-Wtrigraphs"),
    C_ACCEPT("-Wno-trigraphs"),
    C_ACCEPT("-Wimport"),
    C_ACCEPT("-Wno-import"),
    C_WARN("missing-braces", warn_missing_braces),
    {"-Wall", &warn_uninitialized, 2, true},
    C_SET("-Wall", warn_implicit, 1),
    C_SET("-Wall", warn_return_type, 1),
    C_SET("-Wall", warn_unused, 1),
    C_SET("-Wall", warn_switch, 1),
    C_SET("-Wall", warn_format, 1),
    C_SET("-Wall", warn_char_subscripts, 1),
    C_SET("-Wall", warn_parentheses, 1),
    C_SET("-Wall", warn_missing_braces, 1),
};

#undef C_SET
#undef C_ACCEPT
#undef C_WARN

} // namespace

// Works in two passes over the table: find the first row with this text, then apply that row and
// the equal ones after it. Each call overwrites what earlier calls stored, so the order of options
// matters: "-ansi" followed by "-fdollars-in-identifiers" leaves dollars_in_ident at 1, and the
// reverse order leaves it at 0.
int c_decode_option(const char *arg) {
  const size_t count = sizeof c_options / sizeof c_options[0];
  size_t i = 0;
  // The index test comes first, so an argument that matches no row ends the search without reading
  // past the table.
  while (i < count && std::strcmp(arg, c_options[i].text) != 0)
    ++i;
  // An unknown option returns before any variable is touched.
  if (i == count)
    return 0;
  // The bound is tested again because a group can reach the end of the table, as the "-Wall" rows
  // do.
  for (const char *text = c_options[i].text; i < count && std::strcmp(c_options[i].text, text) == 0;
       ++i) {
    const c_option_row &row = c_options[i];
    // For "-Wall", a warn_uninitialized of 0 becomes 2, while one that is already 1 stays 1. The
    // null test runs first, so accept-only rows never reach the dereference.
    if (row.variable && !(row.unless_one && *row.variable == 1))
      *row.variable = row.value;
  }
  // Accept-only rows also end here: "-Wcomment" counts as recognised although nothing was stored.
  return 1;
}

// The language-neutral name for the same decoder; the result passes through unchanged.
int lang_decode_option(const char *arg) {
  return c_decode_option(arg);
}

void lang_init() {
  // Start as if a line had just begun, and give back the character that ends
  // the directive reader's look.
  int c = check_newline();
  // check_newline has already consumed this character, so without the push-back the first token
  // would lose its first letter. For an empty input c is EOF, which ungetc refuses, leaving the
  // stream as it was.
  std::ungetc(c, finput);
}

// The C front end has nothing to release here; the hook exists so that the call has a target.
void lang_finish() {}

const char *lang_identify() {
  return "c";
}

void finish_file() {}

void print_lang_statistics() {}

// Declarations have no C-specific part to add to the dump, nor do types in the next hook;
// identifiers do, below.
void print_lang_decl(FILE *, tree, int) {}

void print_lang_type(FILE *, tree, int) {}

// Prints each binding slot as a child node, indented four columns deeper than the identifier
// itself. The node must be an identifier, since it is viewed as a c_identifier without a check
// here.
void print_lang_identifier(FILE *file, tree node, int indent) {
  const c_identifier *id = as_c_identifier(node);
  print_node(file, "global", id->global, indent + 4);
  print_node(file, "local", id->local, indent + 4);
  print_node(file, "label", id->label, indent + 4);
  print_node(file, "implicit", id->implicit, indent + 4);
  print_node(file, "error locus", id->error_locus, indent + 4);
  print_node(file, "limbo value", id->limbo_value, indent + 4);
}

void set_yydebug(int value) {
  yydebug = value;
}

// In C no identifier names a class, so the answer is null whatever the argument.
tree is_class_name(tree) {
  return nullptr;
}

void maybe_objc_check_decl(tree) {}

// Returns -1 for any pair, a value apart from a plain 0 or 1 answer to whether the types are
// compatible.
int maybe_objc_comptypes(tree, tree, int) {
  return -1;
}

tree maybe_building_objc_message_expr() {
  return nullptr;
}

// Declared noreturn in the header, so there is no value to return: internal_error must not come
// back. The two XREF functions below rely on fatal in the same way.
tree build_objc_string(int, const char *) {
  internal_error("build_objc_string: objective-c is not supported");
}

tree lookup_interface(tree) {
  return nullptr;
}

int maybe_objc_method_name(tree) {
  return 0;
}

// Answers 0 without looking at the current token, so no word is turned into an Objective-C keyword
// by this route.
int recognize_objc_keyword() {
  return 0;
}

void TESK_xref_begin() {
  fatal("ZOL does not yet support XREF");
}

void TESK_xref_end() {
  fatal("ZOL does not yet support XREF");
}
