// The parser engine running a small grammar of its own, with actions: value
// passing, mid-rule values, $0, an action that reads the lookahead, an
// action's syntax error and the recovery that follows it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "c/c-lex.h"
#include "engine-test-support.h"

// The engine's neighbours, reduced to what these tests need.
int yydebug;
int errorcount;
void *xmalloc(size_t size) {
  return std::malloc(size);
}
void *xrealloc(void *block, size_t size) {
  return std::realloc(block, size);
}

namespace {

struct token {
  int code;
  int value;
};

std::vector<token> tokens;
size_t next_token;
int lex_calls;
std::vector<std::string> records;
std::vector<std::string> messages;

} // namespace

void record(const char *what, int value) {
  records.push_back(std::string(what) + " " + std::to_string(value));
}

int yylex() {
  lex_calls++;
  if (next_token >= tokens.size())
    return 0;
  yylval.itype = tokens[next_token].value;
  return tokens[next_token++].code;
}

void yyerror(const char *msg) {
  errorcount++;
  messages.push_back(msg);
}

void yyprint(FILE *, int, YYSTYPE) {}

namespace {

// Tokens of a line of text: digits make a NUM, other characters themselves.
void scan(const std::string &text) {
  tokens.clear();
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (c == ' ')
      continue;
    if (c >= '0' && c <= '9') {
      int v = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        v = v * 10 + (text[i++] - '0');
      i--;
      tokens.push_back({NUM, v});
    } else if (c == 'x') {
      tokens.push_back({NAME, 0});
    } else {
      tokens.push_back({c, 0});
    }
  }
}

int run(const std::string &text) {
  scan(text);
  next_token = 0;
  lex_calls = 0;
  records.clear();
  messages.clear();
  errorcount = 0;
  return yyparse();
}

TEST(ParserEngine, ValuesFlowThroughRulesAndMidRuleActions) {
  EXPECT_EQ(run("1 + 2 + 3; (4 + 5); # 7;"), 0);
  EXPECT_EQ(records, (std::vector<std::string>{"sum 6", "sum 109", "under 7"}));
  EXPECT_TRUE(messages.empty());
}

TEST(ParserEngine, AnActionMayReadTheLookaheadItself) {
  EXPECT_EQ(run("? 5;"), 0);
  // The mid-rule action read NUM (its code) and the parser then used it.
  EXPECT_EQ(records, (std::vector<std::string>{"sum " + std::to_string(NUM * 1000 + 5)}));
  EXPECT_EQ(next_token, tokens.size());
}

TEST(ParserEngine, AnActionsSyntaxErrorRecoversWithoutASecondMessage) {
  EXPECT_EQ(run("! 0; 1;"), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"syntax error"}));
  EXPECT_EQ(yynerrs, 0);
  EXPECT_EQ(records, (std::vector<std::string>{"recovered 0", "sum 1"}));
  EXPECT_EQ(run("! 3;"), 0);
  EXPECT_EQ(records, (std::vector<std::string>{"sum -3"}));
}

TEST(ParserEngine, ParseErrorsAreCountedAndReportedOnceUntilThreeTokensShift) {
  EXPECT_EQ(run("1 + + 2; 3;"), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"parse error"}));
  EXPECT_EQ(yynerrs, 1);
  EXPECT_EQ(records, (std::vector<std::string>{"recovered 0", "sum 3"}));
  // Two errors far enough apart are both reported.
  EXPECT_EQ(run("1 +; 2; 3; 4 ); 5;"), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"parse error", "parse error"}));
  EXPECT_EQ(yynerrs, 2);
}

TEST(ParserEngine, RecoveryThatRunsOutOfInputOrStatesFails) {
  EXPECT_EQ(run("1 +"), 1);
  EXPECT_EQ(messages, (std::vector<std::string>{"parse error"}));
  EXPECT_EQ(errorcount, 1);
}

TEST(ParserEngine, EveryFailureLeavesAnErrorCounted) {
  // A token of no rule: recovery reaches the end of input.
  EXPECT_EQ(run("x"), 1);
  EXPECT_GE(errorcount, 1);
}

} // namespace
