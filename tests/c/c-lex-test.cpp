// The lexer: reserved words, operators, numbers with their types and
// diagnostics, character and string constants, and the parse-error suffixes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "c-test-support.h"
#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-tree.h"
#include "base/services.h"
#include "tree/lang-hooks.h"
#include "tree/print-tree.h"
#include "tree/tree.h"

namespace {

// Holds a copy of one token. yylex returns the code but leaves the spelling and the semantic value
// in the globals token_buffer and yylval, which later tokens reuse, so lex_all copies all three
// after every call. The text is a deep copy; a tree inside value is still the lexer's own node.
struct lexed_token {
  int code;
  std::string text;
  YYSTYPE value;
};

// The helpers build on each other: lex_all restarts the lexer on a string and drains it, lex_one
// adds the demand for exactly one token, and count searches the messages that run left behind.
// Options set by a test before such a call stay in force through start(), which is how the dialect
// tests steer the lexer.
class LexTest : public FrontEndTest {
protected:
  // Lexes the whole input; diagnostics are collected in `diagnostics`.
  std::vector<lexed_token> lex_all(const std::string &text) {
    // Runs before the capture begins, so anything printed while restarting stays out of
    // diagnostics.
    start(text);
    // GoogleTest allows one stderr capture at a time, so every path from here must reach
    // GetCapturedStderr below; leaving the loop with break keeps that true.
    testing::internal::CaptureStderr();
    std::vector<lexed_token> tokens;
    // The bound turns a lexer that never reports the end of input into a failed test instead of a
    // hang. Inputs must stay below 1000 tokens or the rest is silently dropped.
    for (int i = 0; i < 1000; i++) {
      int code = yylex();
      // End of input comes back as -1. A NUL character in the text has the positive code 1, so it
      // is collected like other tokens and does not stop the loop.
      if (code <= 0)
        break;
      tokens.push_back({code, token_buffer, yylval});
    }
    // Replaces the messages of the previous run, so count() sees the latest lex_all or lex_one
    // only. Check the messages of one input before lexing the next.
    diagnostics = testing::internal::GetCapturedStderr();
    return tokens;
  }

  // Uses EXPECT because ASSERT works only in functions returning void. With no token at all the
  // result has code 0, which lex_all never stores, so a caller that compares the code notices;
  // callers that go on to read the tree should assert the code first.
  lexed_token lex_one(const std::string &text) {
    std::vector<lexed_token> tokens = lex_all(text);
    EXPECT_EQ(tokens.size(), 1u) << text;
    return tokens.empty() ? lexed_token{0, "", {}} : tokens[0];
  }

  // Counts occurrences, restarting one character after each match, so overlapping matches count
  // too. Passing "\n" gives the number of message lines.
  int count(const std::string &what) {
    int n = 0;
    for (size_t pos = diagnostics.find(what); pos != std::string::npos;
         pos = diagnostics.find(what, pos + 1))
      n++;
    return n;
  }

  // Captured stderr of the latest lex_all, empty if the lexer was silent. Tests that call yylex
  // directly do not fill it.
  std::string diagnostics;
};

// ---- Reserved words ----------------------------------------------------------

TEST_F(LexTest, EveryReservedWordHashesToItsOwnSlot) {
  start("");
  int words = 0;
  for (const char *w :
       {"asm",           "while",         "__asm",        "__inline",    "__asm__",
        "__imag__",      "__attribute",   "__inline__",   "__alignof__", "__iterator__",
        "__attribute__", "__extension__", "else",         "__const__",   "__complex",
        "__complex__",   "case",          "static",       "__signed__",  "__typeof__",
        "__const",       "char",          "int",          "__iterator",  "__real__",
        "auto",          "__imag",        "do",           "continue",    "if",
        "enum",          "__signed",      "extern",       "short",       "inline",
        "const",         "__alignof",     "break",        "switch",      "struct",
        "__label__",     "sizeof",        "goto",         "typeof",      "typedef",
        "__typeof",      "return",        "double",       "signed",      "union",
        "__volatile",    "__real",        "__volatile__", "float",       "register",
        "unsigned",      "default",       "void",         "for",         "long",
        "volatile"}) {
    const resword *r = is_reserved_word(w, static_cast<unsigned>(std::strlen(w)));
    // Must be fatal, since the next line reads through r.
    ASSERT_NE(r, nullptr) << w;
    EXPECT_STREQ(r->name, w);
    words++;
  }
  // Guards the list itself: dropping or adding a word above fails here until the number is changed
  // on purpose.
  EXPECT_EQ(words, 61);
  // The protocol qualifiers and "id" are disabled.
  for (const char *w : {"id", "in", "out", "inout", "bycopy", "oneway"})
    EXPECT_EQ(is_reserved_word(w, static_cast<unsigned>(std::strlen(w))), nullptr) << w;
  // Pins the hash for lengths 3, 8 and 4, so a change to the function shows up here as well as in
  // the lookups.
  EXPECT_EQ(hash("int", 3), 38u);
  EXPECT_EQ(hash("volatile", 8), 125u);
  EXPECT_EQ(hash("long", 4), 114u);
}

TEST_F(LexTest, ReservedWordTokensCarryTheirPlainForm) {
  struct {
    const char *text;
    int code;
    // Alternate spellings share the identifier of the plain word: `__const__` and `const` both
    // carry "const", so later code has one name to compare.
    const char *value; // identifier of the value, or null
  } cases[] = {
      {"int", TYPESPEC, "int"},
      {"__const__", TYPE_QUAL, "const"},
      {"__inline", SCSPEC, "inline"},
      {"__signed__", TYPESPEC, "signed"},
      {"while", WHILE, nullptr},
      {"__attribute__", ATTRIBUTE, nullptr},
      {"__extension__", EXTENSION, nullptr},
      {"__label__", LABEL, nullptr},
      {"typedef", SCSPEC, "typedef"},
      {"__real__", REALPART, nullptr},
      {"in", IDENTIFIER, "in"},
      {"id", IDENTIFIER, "id"},
      {"iterator", IDENTIFIER, "iterator"},
  };
  for (const auto &c : cases) {
    lexed_token t = lex_one(c.text);
    EXPECT_EQ(t.code, c.code) << c.text;
    // get_identifier returns the same node for the same name, so comparing pointers is enough.
    // Keywords without a value must give null, so a node left over from an earlier row would be
    // noticed.
    tree expected = c.value == nullptr ? nullptr : get_identifier(c.value);
    EXPECT_EQ(t.value.ttype, expected) << c.text;
  }
}

// Each lex_one picks up the options as they are at that moment. The two dialect options are
// switched on one after the other, never together, so each effect is seen alone, and the last
// check shows that a disabled word comes back once its option is cleared.
TEST_F(LexTest, DialectsDisableOnlyThePlainForms) {
  options.traditional = 1;
  EXPECT_EQ(lex_one("const").code, IDENTIFIER);
  EXPECT_EQ(lex_one("__const").code, TYPE_QUAL);
  EXPECT_EQ(lex_one("signed").code, IDENTIFIER);
  EXPECT_EQ(lex_one("typeof").code, IDENTIFIER);
  // The traditional dialect keeps plain `asm` as a keyword; only no_asm below turns it into an
  // identifier.
  EXPECT_EQ(lex_one("asm").code, ASM_KEYWORD);
  options.traditional = 0;
  options.no_asm = 1;
  EXPECT_EQ(lex_one("asm").code, IDENTIFIER);
  EXPECT_EQ(lex_one("inline").code, IDENTIFIER);
  EXPECT_EQ(lex_one("__asm__").code, ASM_KEYWORD);
  EXPECT_EQ(lex_one("const").code, TYPE_QUAL);
  options.no_asm = 0;
  EXPECT_EQ(lex_one("asm").code, ASM_KEYWORD);
}

TEST_F(LexTest, PedanticWarnsAboutExtensionKeywordsWithoutUnderscores) {
  options.pedantic = 1;
  lex_all("asm typeof inline __asm __typeof__ __inline__ int");
  // Seven words, three warnings: asm, typeof and inline. The spellings with underscores and the
  // standard word int stay silent.
  EXPECT_EQ(count("ANSI does not permit the keyword"), 3) << diagnostics;
  EXPECT_NE(diagnostics.find("ANSI does not permit the keyword `asm'"), std::string::npos);
  EXPECT_NE(diagnostics.find("ANSI does not permit the keyword `inline'"), std::string::npos);
}

TEST_F(LexTest, TypedefNamesAreTypenames) {
  typedef_names = {"T"};
  std::vector<lexed_token> t = lex_all("T U");
  // Cleared before the first ASSERT, because a failing ASSERT returns at once and would leave T
  // registered as a type name.
  typedef_names.clear();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].code, TYPENAME);
  EXPECT_EQ(t[1].code, IDENTIFIER);
  EXPECT_EQ(t[1].value.ttype, get_identifier("U"));
}

TEST_F(LexTest, FunctionNameVariablesLexAsTheirString) {
  // The token is read with yylex directly: lex_all would call start() again after the declaration
  // below has been bound.
  start("__FUNCTION__");
  // The length 4 counts the terminating NUL: three letters plus one. The comparison below
  // therefore takes four bytes as well.
  tree init = build_string(4, "foo");
  init->type = char_array_type_node;
  tree decl = build_decl(var_decl, get_identifier("__FUNCTION__"), char_array_type_node);
  // The declaration is marked ignored and read-only and has a string as its initial value; with it
  // bound, the name lexes as STRING instead of IDENTIFIER.
  as_decl(decl)->ignored = 1;
  decl->readonly = 1;
  as_decl(decl)->initial = init;
  // The lexer finds the declaration through the identifier's global binding, so this must be set
  // before yylex runs.
  as_c_identifier(get_identifier("__FUNCTION__"))->global = decl;
  int code = yylex();
  EXPECT_EQ(code, STRING);
  ASSERT_NE(yylval.ttype, init); // a fresh node
  EXPECT_EQ(std::string(as_string(yylval.ttype)->pointer, 4), std::string("foo", 4));
  EXPECT_EQ(lastiddecl, decl);
}

TEST_F(LexTest, PedanticWarnsOnceAboutCarriageReturnsAndAboutNewlinesInConstants) {
  options.pedantic = 1;
  // Four tokens: a, b, the string and the character constant. Each of the two constants has a raw
  // newline inside.
  std::vector<lexed_token> t = lex_all("a\r\nb\r\n\"x\ny\" '\n'");
  EXPECT_EQ(t.size(), 4u);
  // The input has two carriage returns but yields one warning.
  EXPECT_EQ(count("carriage return in source file"), 1) << diagnostics;
  EXPECT_EQ(count("(we only warn about the first carriage return)"), 1);
  EXPECT_EQ(count("ANSI C forbids newline in string constant"), 1);
  EXPECT_EQ(count("ANSI C forbids newline in character constant"), 1);
  // lineno counts from 0 after start(). Two line ends after a and b plus one inside each constant
  // make 4, so newlines within constants must be counted too.
  EXPECT_EQ(lineno, 4);
  options.pedantic = 0;
}

TEST_F(LexTest, PositionAfterWhiteSpaceReadsDirectivesAhead) {
  start(" \n# 7 \"p.c\"\n  x");
  position_after_white_space();
  EXPECT_EQ(lineno, 7);
  EXPECT_STREQ(input_filename, "p.c");
  EXPECT_EQ(yylex(), IDENTIFIER);
  EXPECT_STREQ(token_buffer, "x");
}

TEST_F(LexTest, TraditionalEscapes) {
  // In this dialect `\a` and `\x` are not escapes: the backslash drops out and the letter stands
  // for itself. With the option off again, `\a` is the bell character, 7.
  options.traditional = 1;
  lexed_token t = lex_one("'\\a'");
  EXPECT_EQ(tree_int_cst_low(t.value.ttype), 'a');
  t = lex_one("'\\x'");
  EXPECT_EQ(tree_int_cst_low(t.value.ttype), 'x');
  options.traditional = 0;
  options.warn_traditional = 1;
  t = lex_one("'\\a'");
  EXPECT_EQ(tree_int_cst_low(t.value.ttype), 7u);
  EXPECT_EQ(count("the meaning of `\\a' varies with -traditional"), 1) << diagnostics;
  options.warn_traditional = 0;
}

TEST_F(LexTest, DollarSignsFollowTheOption) {
  start("");
  std::vector<lexed_token> t = lex_all("a$b");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "a$b");
}

// ---- Operators ---------------------------------------------------------------

TEST_F(LexTest, OperatorsAndTheirCodes) {
  // Each row lists the complete token sequence. Single-character operators use the character
  // itself as their code, the digraphs come back as the brackets they replace (`a<:1:>` reads as
  // a, [, 1, ]), and `:=` is no operator and splits in two.
  struct {
    const char *text;
    std::vector<int> codes;
    int op; // the operation code of the first token, -1 if none
  } cases[] = {
      {"<<=", {ASSIGN}, alshift_expr},
      {">>=", {ASSIGN}, arshift_expr},
      {"+=", {ASSIGN}, plus_expr},
      {"%=", {ASSIGN}, trunc_mod_expr},
      {"|=", {ASSIGN}, bit_ior_expr},
      {"<<", {LSHIFT}, alshift_expr},
      {">> 1", {RSHIFT, CONSTANT}, arshift_expr},
      {"==", {EQCOMPARE}, eq_expr},
      {"!=", {EQCOMPARE}, ne_expr},
      {"<=", {ARITHCOMPARE}, le_expr},
      {">=", {ARITHCOMPARE}, ge_expr},
      {"<", {ARITHCOMPARE}, lt_expr},
      {">", {ARITHCOMPARE}, gt_expr},
      {"&&", {ANDAND}, -1},
      {"||", {OROR}, -1},
      {"++", {PLUSPLUS}, -1},
      {"--", {MINUSMINUS}, -1},
      {"->", {POINTSAT}, -1},
      {"-", {'-'}, minus_expr},
      {"*", {'*'}, mult_expr},
      {"/", {'/'}, trunc_div_expr},
      {"^", {'^'}, bit_xor_expr},
      {"&", {'&'}, bit_and_expr},
      {"a<:1:>", {IDENTIFIER, '[', CONSTANT, ']'}, -1},
      {"<%%>", {'{', '}'}, -1},
      {":=", {':', '='}, -1},
      {"!~?,;", {'!', '~', '?', ',', ';'}, -1},
      {"...", {ELLIPSIS}, -1},
      // No identifier starts with '@': the other dialect's words never match.
      {"@ # ` @defs", {'@', '#', '`', '@', IDENTIFIER}, -1},
  };
  for (const auto &c : cases) {
    std::vector<lexed_token> t = lex_all(c.text);
    std::vector<int> codes;
    for (const lexed_token &x : t)
      codes.push_back(x.code);
    EXPECT_EQ(codes, c.codes) << c.text;
    // Rows with -1 skip this, since their token carries no operation code. The emptiness test
    // keeps t[0] valid when the lexer returned nothing; the comparison above has already reported
    // that.
    if (c.op >= 0 && !t.empty()) {
      EXPECT_EQ(t[0].value.code, c.op) << c.text;
    }
    // start() resets errorcount, so this covers the current row only.
    EXPECT_EQ(errorcount, 0) << c.text;
  }
}

// Both dots are consumed and a single '.' is returned after the message, so the x that follows is
// lexed normally.
TEST_F(LexTest, TwoDotsAreAnErrorFollowedByADot) {
  std::vector<lexed_token> t = lex_all("..x");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].code, '.');
  EXPECT_EQ(t[1].code, IDENTIFIER);
  EXPECT_EQ(count("parse error at `..'"), 1);
}

TEST_F(LexTest, ANulCharacterIsTheInvalidToken) {
  // The explicit length keeps the embedded NUL; built from the bare literal, the string would end
  // after a.
  start(std::string("a\0b", 3));
  EXPECT_EQ(yylex(), IDENTIFIER);
  // The NUL gets a positive code of its own, distinct from the -1 that marks the real end two
  // calls later.
  EXPECT_EQ(yylex(), 1);
  EXPECT_EQ(yylex(), IDENTIFIER);
  EXPECT_EQ(yylex(), -1);
  EXPECT_EQ(end_of_file, 1);
}

TEST_F(LexTest, ContinuationsAndStrayBackslashes) {
  // The backslash-newline separates a from b here. The stray backslash is reported and the
  // character after it is swallowed, so the list has three tokens, not four.
  std::vector<lexed_token> t = lex_all("a\\\nb \\x c");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].text, "b");
  EXPECT_EQ(count("stray '\\' in program"), 1);
  EXPECT_EQ(lineno, 1);
}

// ---- Numbers -----------------------------------------------------------------

enum expected_type { t_int, t_uint, t_long, t_ulong, t_llong, t_ullong, t_float, t_double };

// Translates the compact names of the tables into the front end's type nodes at the moment a row
// is checked. The switch has no default, so a compiler can warn about an enumerator without a
// case; the null return is reached only by a value outside the enum.
tree type_node_of(expected_type t) {
  switch (t) {
  case t_int:
    return integer_type_node;
  case t_uint:
    return unsigned_type_node;
  case t_long:
    return long_integer_type_node;
  case t_ulong:
    return long_unsigned_type_node;
  case t_llong:
    return long_long_integer_type_node;
  case t_ullong:
    return long_long_unsigned_type_node;
  case t_float:
    return float_type_node;
  case t_double:
    return double_type_node;
  }
  return nullptr;
}

// One row of the integer table. The value is split into 32-bit halves as integer_cst stores it:
// 4294967296 is low 0 and high 1, and a constant with all 64 bits set has high -1 because that
// half is signed.
struct number_case {
  const char *text;
  expected_type type;
  uint32_t low;
  int32_t high;
  std::vector<const char *> messages; // each expected exactly once
  // The default lets rows leave it out; only the `1LL` row sets it, to get the pedantic message.
  int pedantic = 0;
};

TEST_F(LexTest, IntegerConstantsGetTheirTypesAndWarnings) {
  // An unsuffixed decimal 2147483648 becomes unsigned long with a warning, while the same value in
  // hex is quietly unsigned int. Bad digits still give a value: in `0xg` the g weighs 16, so 0 *
  // 16 + 16 = 16, and in `12a` the letter takes a place but adds nothing, so 12 * 10 = 120. In the
  // last row 2^60 sits wholly in the high half: 2^60 / 2^32 = 2^28 = 0x10000000.
  const number_case cases[] = {
      {"0", t_int, 0, 0, {}},
      {"077", t_int, 077, 0, {}},
      {"0x1F", t_int, 0x1f, 0, {}},
      {"2147483647", t_int, 0x7fffffff, 0, {}},
      {"2147483648", t_ulong, 0x80000000u, 0, {"decimal constant is so large that it is unsigned"}},
      {"0x80000000", t_uint, 0x80000000u, 0, {}},
      {"0xFFFFFFFF", t_uint, 0xffffffffu, 0, {}},
      {"4294967296",
       t_ulong,
       0,
       1,
       {"integer constant out of range", "decimal constant is so large that it is unsigned"}},
      {"4294967296LL", t_llong, 0, 1, {}},
      {"10u", t_uint, 10, 0, {}},
      {"10l", t_long, 10, 0, {}},
      {"10UL", t_ulong, 10, 0, {}},
      {"0xFFFFFFFFFFFFFFFFull", t_ullong, 0xffffffffu, -1, {}},
      {"9223372036854775808LL",
       t_ullong,
       0,
       INT32_MIN,
       {"decimal constant is so large that it is unsigned"}},
      {"1uu", t_uint, 1, 0, {"two `u's in integer constant"}},
      {"1LLL", t_llong, 1, 0, {"three `l's in integer constant"}},
      {"1LL", t_llong, 1, 0, {"ANSI C forbids long long integer constants"}, 1},
      {"0x", t_int, 0, 0, {"numeric constant with no digits"}},
      {"09", t_int, 9, 0, {"numeric constant contains digits beyond the radix"}},
      {"0xg", t_int, 16, 0, {"numeric constant contains digits beyond the radix"}},
      {"12a", t_int, 120, 0, {"nondigits in number and not hexadecimal"}},
      {"12_", t_int, 12, 0, {"garbage at end of number"}},
      // Far beyond 80 bits: the accumulator must neither overflow nor lose the flag.
      // 10^60: its low 64 bits are 2^60.
      {"1000000000000000000000000000000000000000000000000000000000000",
       t_ulong,
       0,
       0x10000000,
       {"integer constant out of range", "decimal constant is so large that it is unsigned"}},
  };
  for (const number_case &c : cases) {
    // Assigned for every row, so a pedantic row does not affect the one after it.
    options.pedantic = c.pedantic;
    lexed_token t = lex_one(c.text);
    ASSERT_EQ(t.code, CONSTANT) << c.text;
    tree v = t.value.ttype;
    // Must be fatal: the accessors below read the node as an integer constant.
    ASSERT_EQ(v->code, integer_cst) << c.text;
    EXPECT_EQ(v->type, type_node_of(c.type)) << c.text;
    EXPECT_EQ(tree_int_cst_low(v), c.low) << c.text;
    EXPECT_EQ(tree_int_cst_high(v), c.high) << c.text;
    int expected = 0;
    for (const char *m : c.messages) {
      EXPECT_EQ(count(m), 1) << c.text << ": " << diagnostics;
      expected++;
    }
    // Each message takes one line, so this also fails on any message that the row does not list.
    EXPECT_EQ(count("\n"), expected) << c.text << ": " << diagnostics;
    EXPECT_EQ(t.text, c.text);
  }
  options.pedantic = 0;
}

// The warning depends on the type changing between dialects: 0xFFFFFFFF and 2147483648 are
// unsigned in ANSI C and signed in the traditional one, while 10 is int in both and stays silent.
TEST_F(LexTest, TraditionalWarningsWhenTheTypesDiffer) {
  options.warn_traditional = 1;
  lex_one("0xFFFFFFFF");
  EXPECT_EQ(count("integer constant is unsigned in ANSI C, signed with -traditional"), 1)
      << diagnostics;
  lex_one("2147483648");
  EXPECT_EQ(count("integer constant is unsigned in ANSI C, signed with -traditional"), 1)
      << diagnostics;
  lex_one("10");
  EXPECT_EQ(diagnostics, "");
  options.warn_traditional = 0;
  options.traditional = 1;
  lexed_token t = lex_one("0xFFFFFFFF");
  // With the traditional dialect itself active, the same constant is a plain int.
  EXPECT_EQ(t.value.ttype->type, integer_type_node);
  EXPECT_EQ(diagnostics, "");
}

TEST_F(LexTest, FloatingConstants) {
  struct {
    const char *text;
    expected_type type;
    // Null means the row must produce no output at all. Rows with a message still yield a usable
    // real_cst, so parsing can go on after a malformed number.
    const char *message; // or null
  } cases[] = {
      {"1.5", t_double, nullptr},
      {".5e10", t_double, nullptr},
      {"1.5f", t_float, nullptr},
      {"1e10", t_double, nullptr},
      {"1.5fl", t_float, "both `f' and `l' in floating constant"},
      {"1.5ff", t_float, "more than one `f' in numeric constant"},
      {"1e", t_double, "floating constant exponent has no digits"},
      {"1.0j", t_double, "garbage at end of number"},
      {"1.2.3", t_double, "malformed floating constant"},
      {"0x1.5", t_double, "floating constant may not be in radix 16"},
      {"1e+", t_double, "floating constant exponent has no digits"},
  };
  for (const auto &c : cases) {
    lexed_token t = lex_one(c.text);
    ASSERT_EQ(t.code, CONSTANT) << c.text;
    ASSERT_EQ(t.value.ttype->code, real_cst) << c.text;
    EXPECT_EQ(t.value.ttype->type, type_node_of(c.type)) << c.text;
    if (c.message)
      EXPECT_EQ(count(c.message), 1) << c.text << ": " << diagnostics;
    else
      EXPECT_EQ(diagnostics, "") << c.text;
  }
  lexed_token t = lex_one("1.5");
  // Compares the stored value with a direct conversion in double mode, so a rounding difference
  // would be caught too.
  EXPECT_TRUE(real_value_identical(as_real_cst(t.value.ttype)->value, ereal_atof("1.5", DFmode)));
  // A second '.' cuts the text short: the value and the text that later
  // messages name are those of the part before it.
  t = lex_one("1.25.5e3.7");
  EXPECT_EQ(count("malformed floating constant"), 1) << diagnostics;
  EXPECT_EQ(t.text, "1.25");
  EXPECT_TRUE(real_value_identical(as_real_cst(t.value.ttype)->value, ereal_atof("1.25", DFmode)));
  // The range messages are checked with pedantic on. 1e999 is beyond a double (about 1.8e308) and
  // 1e99f beyond a float (about 3.4e38), while 1e300 still fits a double.
  options.pedantic = 1;
  lex_one("1e999");
  EXPECT_EQ(count("floating point number exceeds range of `double'"), 1) << diagnostics;
  lex_one("1e99f");
  EXPECT_EQ(count("floating point number exceeds range of `float'"), 1) << diagnostics;
  lex_one("1e300");
  EXPECT_EQ(diagnostics, "");
  options.pedantic = 0;
}

TEST_F(LexTest, ImaginaryConstantsAreComplex) {
  lexed_token t = lex_one("2i");
  ASSERT_EQ(t.value.ttype->code, complex_cst);
  // The number goes into the imaginary part, as an integer because the text has no decimal point.
  EXPECT_EQ(tree_int_cst_low(as_complex(t.value.ttype)->imag), 2u);
  options.pedantic = 1;
  t = lex_one("2.0i");
  EXPECT_EQ(t.value.ttype->code, complex_cst);
  EXPECT_EQ(count("ANSI C forbids imaginary numeric constants"), 1);
  options.pedantic = 0;
  // This message comes with pedantic off.
  lex_one("2LLi");
  EXPECT_EQ(count("complex integer constant is too wide for `complex int'"), 1);
}

// ---- Character constants ------------------------------------------------------

TEST_F(LexTest, CharacterConstants) {
  // Characters are packed from the left, eight bits each: 'ab' is 0x61 << 8 | 0x62 = 0x6162. At
  // most four are kept, so 'abcde' gives 0x61626364. '\377' is -1 because char is signed here,
  // which fills both halves with ones. '\x100' is cut to eight bits, leaving 0.
  struct {
    const char *text;
    uint32_t low;
    int32_t high;
    const char *message;
  } cases[] = {
      {"'a'", 'a', 0, nullptr},
      {"'ab'", ('a' << 8) | 'b', 0, "multi-character character constant"},
      {"'abcde'", 0x61626364, 0, "character constant too long"},
      {"'\\377'", 0xffffffffu, -1, nullptr},
      {"'\\n'", 10, 0, nullptr},
      {"'\\x41'", 0x41, 0, nullptr},
      {"'\\e'", 27, 0, nullptr},
      {"'\\q'", 'q', 0, "unknown escape sequence `\\q'"},
      {"'\\x'", 0, 0, "\\x used with no following hex digits"},
      {"'\\x100'", 0, 0, "escape sequence out of range for character"},
      {"''", 0, 0, "empty character constant"},
      {"'\\\na'", 'a', 0, nullptr},
  };
  for (const auto &c : cases) {
    lexed_token t = lex_one(c.text);
    ASSERT_EQ(t.code, CONSTANT) << c.text;
    EXPECT_EQ(tree_int_cst_low(t.value.ttype), c.low) << c.text;
    EXPECT_EQ(tree_int_cst_high(t.value.ttype), c.high) << c.text;
    EXPECT_EQ(t.value.ttype->type, integer_type_node) << c.text;
    if (c.message)
      EXPECT_EQ(count(c.message), 1) << c.text << ": " << diagnostics;
    else
      EXPECT_EQ(diagnostics, "") << c.text;
  }
  lex_one("'a");
  EXPECT_EQ(count("malformatted character constant"), 1);
  // Cut short by the end of input, the value still holds at most four.
  lexed_token t = lex_one("'\\377bcdefgh");
  EXPECT_EQ(count("malformatted character constant"), 1);
  // The bytes kept are ff, 62, 63 and 64; the rest are dropped. The top bit of the first is set,
  // so the high half is extended to -1.
  EXPECT_EQ(tree_int_cst_low(t.value.ttype), 0xff626364u);
  EXPECT_EQ(tree_int_cst_high(t.value.ttype), -1);
}

// The counterpart of the '\377' row above: with char unsigned the byte stays 255 and the high half
// is 0.
TEST_F(LexTest, CharacterSignednessFollowsChar) {
  options.signed_char = false;
  lexed_token t = lex_one("'\\377'");
  EXPECT_EQ(tree_int_cst_low(t.value.ttype), 255u);
  EXPECT_EQ(tree_int_cst_high(t.value.ttype), 0);
  options.signed_char = true;
}

TEST_F(LexTest, WideCharacterConstantsHaveTheWideType) {
  lexed_token t = lex_one("L'a'");
  EXPECT_EQ(t.value.ttype->type, wchar_type_node);
  EXPECT_EQ(tree_int_cst_low(t.value.ttype), 'a');
  // A wide constant holds one character, so a second is already too long, where the narrow form
  // only warns about several.
  lex_one("L'ab'");
  EXPECT_EQ(count("character constant too long"), 1);
}

TEST_F(LexTest, PedanticEscapeWarnings) {
  options.pedantic = 1;
  lex_all("'\\e' '\\(' \"\\%\"");
  EXPECT_EQ(count("non-ANSI-standard escape sequence, `\\e'"), 1) << diagnostics;
  EXPECT_EQ(count("non-ANSI escape sequence `\\('"), 1) << diagnostics;
  EXPECT_EQ(count("non-ANSI escape sequence `\\%'"), 1) << diagnostics;
  lex_all("'\\x123456789'");
  // Nine hex digits need more than 32 bits; the eight digits lexed next fit exactly.
  EXPECT_EQ(count("hex escape out of range"), 1) << diagnostics;
  lex_all("'\\x12345678'");
  EXPECT_EQ(count("hex escape out of range"), 0) << diagnostics;
  options.pedantic = 0;
}

// ---- Strings -----------------------------------------------------------------

std::string string_bytes(tree s) {
  // Copies by the stored byte length, so embedded NULs and the terminator are part of the result.
  // Expected values must include them.
  return std::string(as_string(s)->pointer, static_cast<size_t>(as_string(s)->length));
}

TEST_F(LexTest, NarrowStrings) {
  lexed_token t = lex_one("\"ab\"");
  ASSERT_EQ(t.code, STRING);
  // Two characters plus the terminating NUL; the literal needs its explicit length to keep that
  // NUL.
  EXPECT_EQ(string_bytes(t.value.ttype), std::string("ab\0", 3));
  EXPECT_EQ(t.value.ttype->type, char_array_type_node);
  EXPECT_EQ(t.text, "\"ab\"");
  t = lex_one("\"a\\tb\\0\\\nc\"");
  // Six bytes: a, tab, b, the NUL written as `\0`, c and the terminator. The backslash-newline
  // adds nothing to the string but still counts as a line below.
  EXPECT_EQ(string_bytes(t.value.ttype), std::string("a\tb\0c\0", 6));
  EXPECT_EQ(lineno, 1);
  t = lex_one("\"abc");
  EXPECT_EQ(t.code, STRING);
  EXPECT_EQ(count("Unterminated string constant"), 1);
}

TEST_F(LexTest, LongTokensGrowTheBuffer) {
  // Each token kind gets an oversized text, because each must cope with a growing buffer: 500
  // letters as a name and in a string, 300 digits, and 100 characters in a character constant.
  std::string name(500, 'x');
  std::string text =
      name + " \"" + name + "\" " + std::string(300, '1') + " '" + std::string(100, 'c') + "'";
  std::vector<lexed_token> t = lex_all(text);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].text, name);
  // 500 characters plus the terminator.
  EXPECT_EQ(string_bytes(t[1].value.ttype).size(), 501u);
  EXPECT_EQ(t[2].text, std::string(300, '1'));
  EXPECT_EQ(count("character constant too long"), 1);
}

// The wide-string units follow the wide-character type and the target's byte
// order in every combination.
TEST_F(LexTest, WideStringUnitsFollowTheWideTypeAndTargetOrder) {
  struct {
    int wchar_precision;
    bool big_endian;
    // Three units, a, b and the terminator, of 4 or 8 bytes each, hence 12 or 24 bytes. Big-endian
    // rows put the letter in the last byte of its unit, little-endian rows in the first.
    std::string bytes;
  } cases[] = {
      {32, true, std::string("\0\0\0a\0\0\0b\0\0\0\0", 12)},
      {32, false, std::string("a\0\0\0b\0\0\0\0\0\0\0", 12)},
      {64, true, std::string("\0\0\0\0\0\0\0a\0\0\0\0\0\0\0b\0\0\0\0\0\0\0\0", 24)},
      {64, false, std::string("a\0\0\0\0\0\0\0b\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 24)},
  };
  for (const auto &c : cases) {
    // Both options must be set before lex_one, which restarts the front end with them.
    options.wchar_precision = c.wchar_precision;
    options.big_endian = c.big_endian;
    lexed_token t = lex_one("L\"ab\"");
    ASSERT_EQ(t.code, STRING);
    EXPECT_EQ(string_bytes(t.value.ttype), c.bytes) << c.wchar_precision << " " << c.big_endian;
    EXPECT_EQ(t.value.ttype->type, wchar_array_type_node);
    // A wide character constant has the same width.
    t = lex_one("L'\\377'");
    // The narrow '\377' is -1 with signed char, but a wide unit is broader than eight bits, so 255
    // is not sign-extended.
    EXPECT_EQ(tree_int_cst_low(t.value.ttype), 255u);
  }
  // Puts every option back to its default at once, the two changed in the loop included.
  options = front_end_options{};
}

// ---- Parse-error suffixes ----------------------------------------------------

TEST_F(LexTest, ParseErrorSuffixNamesTheCurrentToken) {
  struct {
    // A std::string rather than a plain pointer, so the row for the null character can hold its
    // byte.
    std::string text;
    const char *message;
  } cases[] = {
      {"}", "parse error before `}'"},
      {"foo", "parse error before `foo'"},
      {"\"s\"", "parse error before string constant"},
      {"'c'", "parse error before character constant"},
      {"\x01", "parse error before character 01"},
      {"\xff", "parse error before character 0377"},
      {std::string("\0", 1), "parse error at null character"},
      {"", "parse error at end of input"},
  };
  for (const auto &c : cases) {
    start(c.text);
    // One call makes the first token the current one, which yyerror then names. It runs before the
    // capture, so messages from the lexer itself cannot mix with the one under test.
    yylex();
    testing::internal::CaptureStderr();
    yyerror("parse error");
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    // Exactly one error per row, as start() has reset the count. Character codes in the messages
    // are octal: the byte 0xff prints as 0377.
    EXPECT_EQ(errorcount, 1);
  }
}

TEST_F(LexTest, TraceValuesOfIdentifiersAndIntegers) {
  // The number has 1 in its high half and 2 in its low half. The trace must pad the low half with
  // zeros to eight digits, or the value would read as 0x12.
  start("x 0x100000002LL");
  int code = yylex();
  char *buf = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&buf, &size);
  yyprint(f, code, yylval);
  code = yylex();
  yyprint(f, code, yylval);
  // Closing the stream flushes it and makes buf final, so it comes before the comparison. The
  // buffer was allocated by open_memstream and is the caller's to free.
  std::fclose(f);
  EXPECT_STREQ(buf, " `x' 0x100000002");
  std::free(buf);
}

} // namespace

namespace {

// The tree dump shows an identifier's C bindings, each at four more columns
// than the identifier, in their fixed order; null bindings print nothing.
TEST_F(LexTest, TreeDumpShowsTheBindingsOfAnIdentifier) {
  start("");
  tree id = get_identifier("counter");
  c_identifier *c = as_c_identifier(id);
  // Shows that both bindings start out null, so what the dump prints comes from the two
  // assignments below.
  EXPECT_EQ(c->global, nullptr);
  EXPECT_EQ(c->limbo_value, nullptr);
  c->global = get_identifier("g");
  c->limbo_value = get_identifier("l");

  // The hook table is global. It is copied here and put back before the checks, so a failing check
  // cannot leave the C printer installed.
  lang_tree_hooks saved = lang_hooks;
  lang_hooks.print_lang_identifier = print_lang_identifier;
  char *text = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&text, &size);
  print_node(f, "name", id, 0);
  std::fclose(f);
  lang_hooks = saved;
  // get_identifier hands out the same node for this name again, so the bindings are taken off it.
  c->global = c->limbo_value = nullptr;

  std::string dump = text;
  std::free(text);
  // The identifier is printed at column 0, so its bindings are expected after a newline and four
  // spaces.
  size_t global = dump.find("\n    global <identifier_node");
  size_t limbo = dump.find("\n    limbo value <identifier_node");
  EXPECT_NE(global, std::string::npos) << dump;
  EXPECT_NE(limbo, std::string::npos) << dump;
  // The two checks above are needed as well: a missing limbo entry gives npos, the largest value,
  // and would pass this comparison.
  EXPECT_LT(global, limbo);
  // The local binding was never set, so not even its label may appear.
  EXPECT_EQ(dump.find("local"), std::string::npos) << dump;
}

} // namespace
