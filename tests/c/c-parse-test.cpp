// The parser engine and the grammar.  Until the grammar actions exist, the
// tests read what the parser did from its -dy trace: every shift and every
// reduction, from which the parse tree is rebuilt.
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "c-test-support.h"
#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-parse.h"
#include "base/services.h"
#include "tree/fold-const.h"

namespace {

struct parse_node {
  int rule = 0;     // 0 for a shifted token
  std::string name; // the token's symbol, or the rule's left-hand side
  std::vector<std::shared_ptr<parse_node>> children;
};
using node_ptr = std::shared_ptr<parse_node>;

// A compact rendering: tokens by symbol name, rules as (N children...),
// nodes with one child replaced by the child and empty nodes left out.
std::string render(const node_ptr &n) {
  if (n->rule == 0)
    return n->name;
  std::vector<std::string> parts;
  for (const node_ptr &c : n->children) {
    std::string s = render(c);
    if (!s.empty())
      parts.push_back(s);
  }
  if (parts.empty())
    return "";
  if (parts.size() == 1)
    return parts[0];
  std::string out = "(" + std::to_string(n->rule);
  for (const std::string &p : parts)
    out += " " + p;
  return out + ")";
}

class ParseTest : public FrontEndTest {
protected:
  // Parses text with the trace on; fills trace, reductions and the parse
  // stack left by the trace.
  int parse(const std::string &text, bool trace = true) {
    start(text);
    yydebug = trace;
    testing::internal::CaptureStderr();
    int result = yyparse();
    output = testing::internal::GetCapturedStderr();
    yydebug = 0;
    if (trace)
      rebuild();
    return result;
  }

  void rebuild() {
    stack.clear();
    reductions.clear();
    static const std::regex event(
        R"(Shifting token (-?\d+) \((.*?)\), |Shifting error token, |Reducing via rule (\d+) \(line \d+\), (.*?) -> (\S+)\n)");
    for (std::sregex_iterator it(output.begin(), output.end(), event), end; it != end; ++it) {
      const std::smatch &m = *it;
      auto n = std::make_shared<parse_node>();
      if (m[3].matched) {
        n->rule = std::stoi(m[3]);
        n->name = m[5];
        reductions.push_back(n->rule);
        // The right-hand side: one name per symbol, each followed by a blank.
        std::string rhs = m[4];
        size_t count = 0;
        for (size_t i = 0; i < rhs.size(); i++)
          if (rhs[i] == ' ')
            count++;
        ASSERT_LE(count, stack.size()) << rhs;
        n->children.assign(stack.end() - static_cast<long>(count), stack.end());
        stack.resize(stack.size() - count);
      } else {
        n->name = m[2].matched ? std::string(m[2]) : "error";
      }
      stack.push_back(n);
    }
  }

  std::string tree_text() {
    std::string out;
    for (const node_ptr &n : stack) {
      std::string s = render(n);
      if (!s.empty())
        out += (out.empty() ? "" : " ") + s;
    }
    return out;
  }

  bool reduced(int rule) {
    for (int r : reductions)
      if (r == rule)
        return true;
    return false;
  }

  int count(const std::string &what) {
    int n = 0;
    for (size_t pos = output.find(what); pos != std::string::npos; pos = output.find(what, pos + 1))
      n++;
    return n;
  }

  std::string output;
  std::vector<node_ptr> stack;
  std::vector<int> reductions;
};

TEST_F(ParseTest, AnEmptyFileIsAProgram) {
  EXPECT_EQ(parse(""), 0);
  EXPECT_EQ(reductions, (std::vector<int>{1}));
  EXPECT_EQ(errorcount, 0);
}

TEST_F(ParseTest, OperatorsGroupByPrecedenceAndAssociativity) {
  struct {
    const char *expr;
    const char *tree;
  } cases[] = {
      // Subtraction from the left, assignment from the right.
      {"a - b - c", "(62 (62 IDENTIFIER '-' IDENTIFIER) '-' IDENTIFIER)"},
      {"a = b = c", "(76 IDENTIFIER '=' (76 IDENTIFIER '=' IDENTIFIER))"},
      {"a += b = c", "(77 IDENTIFIER ASSIGN (76 IDENTIFIER '=' IDENTIFIER))"},
      // '&' applied to an equality compares first.
      {"a & b == c", "(70 IDENTIFIER '&' (69 IDENTIFIER EQCOMPARE IDENTIFIER))"},
      {"a + b * c", "(61 IDENTIFIER '+' (63 IDENTIFIER '*' IDENTIFIER))"},
      {"a < b << c", "(68 IDENTIFIER ARITHCOMPARE (66 IDENTIFIER LSHIFT IDENTIFIER))"},
      {"a || b && c | d",
       "(74 IDENTIFIER OROR (73 IDENTIFIER ANDAND (71 IDENTIFIER '|' IDENTIFIER)))"},
      {"a ^ b & c", "(72 IDENTIFIER '^' (70 IDENTIFIER '&' IDENTIFIER))"},
      // A conditional followed by '=' is the left side of the assignment.
      {"a ? b : c = d", "(76 (75 IDENTIFIER '?' IDENTIFIER ':' IDENTIFIER) '=' IDENTIFIER)"},
      {"a ? b : c ? d : e",
       "(75 IDENTIFIER '?' IDENTIFIER ':' (75 IDENTIFIER '?' IDENTIFIER ':' IDENTIFIER))"},
      {"-a * b", "(63 (48 '-' IDENTIFIER) '*' IDENTIFIER)"},
      {"*p++", "(45 '*' (89 IDENTIFIER PLUSPLUS))"},
      {"f(a, b)[1]",
       "(86 (85 IDENTIFIER '(' (43 IDENTIFIER ',' IDENTIFIER) ')') '[' CONSTANT ']')"},
  };
  // p points to an int, f returns a pointer (both declared when the run
  // starts); the other names are declared as ints.
  name_makers["p"] = [](tree name) {
    return build_decl(var_decl, name, build_pointer_type(integer_type_node));
  };
  name_makers["f"] = [](tree name) {
    return build_decl(function_decl, name,
                      build_function_type(build_pointer_type(integer_type_node), nullptr));
  };
  for (const auto &c : cases) {
    std::string text = std::string("int a, b, c, d, e; int x = ") + c.expr + ";";
    ASSERT_EQ(parse(text), 0) << text << output;
    std::string t = tree_text();
    EXPECT_NE(t.find(c.tree), std::string::npos) << c.expr << "\n  got " << t;
    // A file-scope initializer must be constant, which these are not: the
    // only errors are that one (and the assignment to a non-lvalue).
    EXPECT_EQ(count("parse error"), 0) << output;
  }
  name_makers.clear();
}

TEST_F(ParseTest, RuleNumbersOfTheGrammar) {
  ASSERT_EQ(parse("int x;"), 0);
  // extdefs: @1 extdef with @1 = rule 3; typespec: TYPESPEC; setspecs;
  // notype_declarator: IDENTIFIER; datadef 12; program: extdefs.
  EXPECT_EQ(reductions,
            (std::vector<int>{3, 131, 120, 118, 110, 216, 196, 143, 151, 147, 139, 12, 8, 4, 2}));
}

TEST_F(ParseTest, TypedefNameAsDeclaratorAfterTypeSpecifiers) {
  typedef_names = {"T"};
  struct {
    const char *text;
    std::vector<int> rules; // each must be reduced
  } cases[] = {
      {"int T;", {203}},
      {"T T;", {133, 203}},
      {"int f(int T);", {209, 362}},
      {"int f(T);", {133, 256, 364}},
      {"int f(T, int T);", {364, 209}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(parse(c.text), 0) << c.text << output;
    for (int r : c.rules)
      EXPECT_TRUE(reduced(r)) << c.text << ": rule " << r;
    // Redeclaring the file-scope typedef T is a declaration error, not a
    // syntax error.
    EXPECT_EQ(count("parse error"), 0) << c.text;
  }
  typedef_names.clear();
}

TEST_F(ParseTest, ElseBelongsToTheNearestIf) {
  ASSERT_EQ(parse("void f() { if (a) if (b) x; else y; }"), 0) << output;
  // The inner if takes the else: the outer if is a simple_if without one.
  std::string t = tree_text();
  EXPECT_EQ(count("Reducing via rule 307 "), 1);
  EXPECT_EQ(count("Reducing via rule 308 "), 1);
  // The else-statement is reduced before the outer if statement (308).
  EXPECT_LT(output.find("Reducing via rule 307 "), output.find("Reducing via rule 308 "));
}

TEST_F(ParseTest, StatementsAndDeclarationsOfAFunction) {
  const char *text = "struct s { int a : 3; char *p; } v;\n"
                     "enum e { A, B = 2, };\n"
                     "int g(int, ...);\n"
                     "static int f(int n, char **argv) {\n"
                     "  __label__ l; int i; long double d[3] = { 1, [2] = 3 };\n"
                     "  for (i = 0; i < n; i++) { if (i) continue; else break; }\n"
                     "  while (n--) ; do n++; while (n < 3);\n"
                     "  switch (n) { case 1 ... 2: default: goto l; }\n"
                     " l: asm volatile (\"nop\" : \"=r\" (i) : \"r\" (n) : \"memory\");\n"
                     "  return sizeof (int) + __alignof__ (d) + (int) d[0];\n"
                     "}\n"
                     "int (*fp)(void) __attribute__ ((unused));\n";
  // d is the array of the function; the other names are ints.
  name_makers["d"] = [](tree name) {
    return build_decl(var_decl, name,
                      build_array_type(double_type_node, build_index_type(size_int(2))));
  };
  EXPECT_EQ(parse(text, false), 0) << output;
  // Until the function-definition actions bind the parameters and open the
  // body's scopes, the body's names are not declared where they are used:
  // the grammar alone is checked here.
  EXPECT_EQ(count("parse error"), 0) << output;
  name_makers.clear();
}

TEST_F(ParseTest, ALoneBraceIsReportedOnceAndParsingResumes) {
  EXPECT_EQ(parse("int a; } int b;"), 0);
  EXPECT_EQ(count("parse error before `}'"), 1) << output;
  EXPECT_EQ(errorcount, 1);
  EXPECT_EQ(yynerrs, 1);
  // datadef: error '}' absorbs the brace; both declarations are reduced.
  EXPECT_TRUE(reduced(16));
  int declarations = 0;
  for (int r : reductions)
    declarations += r == 12;
  EXPECT_EQ(declarations, 2);
}

TEST_F(ParseTest, ErrorRecoveryTrace) {
  EXPECT_EQ(parse("int a = ) 1; int b;"), 0);
  EXPECT_EQ(count("parse error before `)'"), 1) << output;
  EXPECT_NE(output.find("Error: state stack now 0"), std::string::npos) << output;
  EXPECT_NE(output.find("Shifting error token, "), std::string::npos);
  EXPECT_NE(output.find("Discarding token 41 (')')."), std::string::npos) << output;
  EXPECT_TRUE(reduced(15)); // datadef: error ';'
  EXPECT_TRUE(reduced(12));
}

TEST_F(ParseTest, RecoveryReducesOnTheErrorToken) {
  // After the parameter declarations of an old-style definition the error
  // token first ends them (xdecls: datadecls, rule 94); the error
  // alternative of the body (rule 286) then takes it.
  EXPECT_EQ(parse("int f(a, b) int a; int b; ) { } int c;"), 0);
  EXPECT_EQ(count("parse error before `)'"), 1) << output;
  EXPECT_EQ(errorcount, 1);
  size_t message = output.find("parse error before `)'");
  size_t reduce = output.find("Reducing via rule 94 ", message);
  size_t discard = output.find("Discarding token 41 (')').", message);
  EXPECT_LT(reduce, discard) << output;
  EXPECT_TRUE(reduced(286));
  EXPECT_TRUE(reduced(20));
  EXPECT_TRUE(reduced(12)); // int c;
}

TEST_F(ParseTest, RecoveryThatReachesTheEndOfInputFails) {
  EXPECT_EQ(parse("int x = (", false), 1);
  EXPECT_EQ(errorcount, 1);
  std::string first = output.substr(0, output.find('\n'));
  EXPECT_NE(first.find("parse error at end of input"), std::string::npos) << output;
}

TEST_F(ParseTest, TraceOfASmallInput) {
  ASSERT_EQ(parse("x;"), 0);
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < output.size();) {
    size_t nl = output.find('\n', pos);
    lines.push_back(output.substr(pos, nl - pos));
    pos = nl + 1;
  }
  // Each line with its state numbers replaced by N.
  std::vector<std::string> shapes;
  for (const std::string &l : lines)
    shapes.push_back(
        std::regex_replace(std::regex_replace(l, std::regex(R"(state \d+)"), "state N"),
                           std::regex(R"((stack now)( \d+)+)"), "$1 ..."));
  std::vector<std::string> expected = {
      "Starting parse",
      "Entering state N",
      "Reading a token: Next token is 258 (IDENTIFIER `x')",
      "Reducing via rule 3 (line LINE),  -> @1",
      "state stack now ...",
      "Entering state N",
      "Next token is 258 (IDENTIFIER `x')",
      "Reducing via rule 110 (line LINE),  -> setspecs",
      "state stack now ...",
      "Entering state N",
      "Next token is 258 (IDENTIFIER `x')",
      "Shifting token 258 (IDENTIFIER), Entering state N",
      "Reducing via rule 216 (line LINE), IDENTIFIER  -> notype_declarator",
  };
  ASSERT_GE(shapes.size(), expected.size()) << output;
  for (size_t i = 0; i < expected.size(); i++)
    EXPECT_EQ(std::regex_replace(shapes[i], std::regex(R"(line \d+)"), "line LINE"), expected[i])
        << "line " << i << "\n"
        << output;
  EXPECT_EQ(lines[1], "Entering state 0");
  EXPECT_EQ(lines[4], "state stack now 0");
  EXPECT_NE(output.find("Next token is 59 (';')"), std::string::npos);
  EXPECT_NE(output.find("Shifting token 59 (';'), "), std::string::npos);
  EXPECT_NE(output.find("Reducing via rule 10 (line "), std::string::npos);
  EXPECT_EQ(lines.back(), "Now at end of input.") << output;
}

TEST_F(ParseTest, DeepNestingOverflowsTheStack) {
  // Deeper than the largest stack, whatever the C stack's limit.
  std::string text = "int x = " + std::string(1000001, '(') + "1;";
  EXPECT_EQ(parse(text, false), 2);
  EXPECT_EQ(count("parser stack overflow"), 1) << output.substr(0, 300);
  EXPECT_GE(errorcount, 1);
  // Nesting that fits in the largest stack parses.
  std::string fits = "int x = " + std::string(1000, '(') + "1" + std::string(1000, ')') + ";";
  EXPECT_EQ(parse(fits, false), 0);
  EXPECT_EQ(errorcount, 0);
}

TEST_F(ParseTest, StackGrowthIsTraced) {
  std::string text = "int x = " + std::string(300, '(') + "1" + std::string(300, ')') + ";";
  EXPECT_EQ(parse(text), 0);
  EXPECT_EQ(count("Stack size increased to 400\n"), 1);
}

TEST_F(ParseTest, InvalidCharactersAreParseErrors) {
  EXPECT_EQ(parse("int x = 1 @ 2;", false), 0);
  EXPECT_EQ(count("parse error before `@'"), 1) << output;
  // The trace names the invalid token and end of input.
  EXPECT_EQ(parse("@"), 1);
  EXPECT_EQ(count("Reading a token: Next token is 64 ($illegal.)"), 1) << output;
  EXPECT_EQ(count("Now at end of input."), 1) << output;
  EXPECT_EQ(parse(std::string("int x\0;", 7), false), 0);
  EXPECT_EQ(count("parse error at null character"), 1) << output;
}

} // namespace

namespace {

// Random fragments of directives, constants and punctuation: the lexer and the
// parser must stay in bounds, end, and never fail without an error counted.
TEST_F(ParseTest, RandomInputsEndWithoutAFailureGoingUnreported) {
  static const char *const fragments[] = {
      "#",
      "\n",
      "# 1 \"f.h\" 1 3\n",
      "# 2 \"g\" 2\n",
      "#pragma pack(2",
      "#pragma weak w = v",
      "#ident \"i\\n\"",
      "#define X \"y",
      "#undef",
      "'",
      "\"",
      "\\",
      "\\\n",
      "0x",
      "1e+",
      "1.2.3",
      "..",
      "...",
      "L'",
      "L\"",
      "\\x",
      "\\777",
      "int ",
      "T ",
      "x ",
      "(",
      ")",
      "{",
      "}",
      ";",
      ",",
      "=",
      "<<=",
      "<:",
      "%>",
      "?",
      ":",
      "@",
      "\r",
      "\f",
      "09",
      "1LLLu",
      "'\\x123456789'",
      "__attribute__((x))",
      "if (a) ",
      "else ",
      "for (;;) ",
      "asm (\"\")",
  };
  constexpr int fragment_count = sizeof fragments / sizeof fragments[0];
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  typedef_names = {"T"};
  for (int round = 0; round < 1000; round++) {
    std::string text;
    int pieces = static_cast<int>(next() % 40);
    for (int i = 0; i < pieces; i++) {
      if (next() % 8 == 0)
        text += static_cast<char>(next() & 0xff);
      else
        text += fragments[next() % fragment_count];
    }
    int result = parse(text, false);
    EXPECT_TRUE(result >= 0 && result <= 2) << text;
    if (result != 0) {
      EXPECT_GT(errorcount, 0) << text;
    }
  }
  typedef_names.clear();
}

} // namespace

namespace {

// Hostile inputs: very long tokens of every kind, NULs and bytes above 127
// inside constants and directives, constructs cut short by the end of input.
TEST_F(ParseTest, HostileInputsStayInBoundsAndFailLoudly) {
  const std::string big(100000, '7');
  const std::string cases[] = {
      "int " + std::string(100000, 'x') + ";",
      "int x = " + big + ";",
      "int x = 0x" + std::string(100000, 'f') + ";",
      "double d = " + big + "." + big + "e" + big + ";",
      "double d = 1." + std::string(50000, '.') + "5;",
      "char *s = \"" + std::string(100000, 'a') + "\";",
      "int *w = L\"" + std::string(100000, 'a') + "\";",
      "int c = '" + std::string(100000, 'a') + "';",
      "int c = L'" + std::string(100000, 'a') + "';",
      "int c = '\\x" + std::string(100000, 'f') + "';",
      std::string("char *s = \"a\0b\";", 17),
      std::string("int c = '\0';", 12),
      std::string("#pragma\0 pack(2)\nint x;", 23),
      std::string("# 1 \"a\0b\" 1\nint x;", 19),
      "char *s = \"\xc3\x28\xff\xfe\"; int \xe2\x82 x;",
      "# 1 \"" + std::string(100000, 'f') + "\"\nint x;",
      "#pragma weak " + std::string(100000, 'w') + " = " + std::string(100000, 'v') + "\n",
      "#ident \"" + std::string(100000, 'i') + "\"\n",
      "int x = '\\",
      "char *s = \"\\",
      "char *s = L\"abc",
      "# 1 \"abc",
      "#pragma pack(",
      "int x = 1e",
      "int x = 0x",
      "int x = .",
      "int x = ..",
      "int x = <<",
      std::string(20000, '{'),
      "int f() { " + std::string(20000, '(') + " }",
      "struct " + std::string(15000, '*'),
  };
  for (const std::string &text : cases) {
    int result = parse(text, false);
    EXPECT_TRUE(result >= 0 && result <= 2) << text.substr(0, 40);
    if (result != 0) {
      EXPECT_GT(errorcount, 0) << text.substr(0, 40);
    }
  }
}

} // namespace
