// Directive lines: line markers and the include stack, #ident, #pragma pack
// and #pragma weak, define/undef lines, and the escaping of assembler text.
#include <cstring>
#include <string>

#include "c-test-support.h"
#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-pragma.h"
#include "base/flags.h"
#include "base/services.h"
#include "tree/tree.h"

namespace {

class DirectiveTest : public FrontEndTest {
protected:
  // Reads the input as the driver does: a directive on the first line, then
  // tokens to the end.  Returns the texts of the tokens.
  std::vector<std::string> run(const std::string &text) {
    start(text);
    testing::internal::CaptureStderr();
    lang_init();
    std::vector<std::string> tokens;
    token_lines.clear();
    for (int i = 0; i < 100; i++) {
      int code = yylex();
      if (code <= 0)
        break;
      tokens.push_back(token_buffer);
      token_lines.push_back(lineno);
    }
    diagnostics = testing::internal::GetCapturedStderr();
    return tokens;
  }

  bool said(const std::string &what) { return diagnostics.find(what) != std::string::npos; }

  std::string diagnostics;
  std::vector<int> token_lines;
};

// Most inputs start with an empty first line, which the start-up call of
// check_newline reads; the directives then come from the lexer itself.

TEST_F(DirectiveTest, LineMarkerWithOnlyANumberKeepsTheFile) {
  std::vector<std::string> t = run("\n# 10\nx\ny");
  EXPECT_EQ(t, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(token_lines, (std::vector<int>{10, 11}));
  EXPECT_STREQ(input_filename, "input.c");
  EXPECT_EQ(diagnostics, "");
}

TEST_F(DirectiveTest, LineMarkersPushAndPopFiles) {
  input_file_entry *bottom = nullptr;
  std::vector<std::string> t =
      run("\n# 1 \"main.c\"\na\n# 1 \"sys.h\" 1 3\nb\n# 3 \"main.c\" 2\nc");
  EXPECT_EQ(t, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(diagnostics, "");
  EXPECT_STREQ(input_filename, "main.c");
  EXPECT_EQ(lineno, 3);
  EXPECT_EQ(in_system_header, 0);
  ASSERT_NE(input_file_stack, nullptr);
  bottom = input_file_stack;
  EXPECT_EQ(bottom->next, nullptr);
  EXPECT_STREQ(bottom->name, "main.c");
  EXPECT_EQ(bottom->line, 2); // the line at which sys.h was entered
}

TEST_F(DirectiveTest, SystemHeaderMarkLastsUntilTheNextMarker) {
  start("# 1 \"sys.h\" 1 3\nb");
  testing::internal::CaptureStderr();
  std::ungetc(check_newline(), finput);
  EXPECT_EQ(in_system_header, 1);
  EXPECT_STREQ(input_file_stack->name, "sys.h");
  ASSERT_NE(input_file_stack->next, nullptr);
  int tick = input_file_stack_tick;
  EXPECT_EQ(yylex(), IDENTIFIER);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(tick, input_file_stack_tick);
}

TEST_F(DirectiveTest, LeavingTheOutermostFileIsAnError) {
  run("\n# 5 \"a.c\" 2\nx");
  EXPECT_TRUE(said("#-lines for entering and leaving files don't match")) << diagnostics;
  EXPECT_EQ(input_file_stack->next, nullptr);
}

TEST_F(DirectiveTest, MalformedDirectives) {
  struct {
    std::string text;
    const char *message;
  } cases[] = {
      {"\n#if 1\nx", "undefined or invalid # directive"},
      {"\n#pragmatic\nx", "undefined or invalid # directive"},
      {"\n#lin 5\nx", "undefined or invalid # directive"},
      // A directive word ends only at a blank or a newline.
      {std::string("\n#pragma\0pack(2)\nx", 18), "undefined or invalid # directive"},
      {std::string("\n#ident\0\"v\"\nx", 13), "undefined or invalid # directive"},
      {"\n#line\nx", "undefined or invalid # directive"},
      {"\n# foo\nx", "undefined or invalid # directive"},
      {"\n# \"foo\"\nx", "invalid #-line"},
      {"\n# 5 foo\nx", "invalid #line"},
      {"\n# 5 \"f\" 7\nx", "unrecognized text at end of #line"},
      {"\n# 5 \"f\" 1 3 9\nx", "unrecognized text at end of #line"},
      {"\n#ident 5\nx", "invalid #ident"},
      {"\n#ident foo\nx", "invalid #ident"},
  };
  for (const auto &c : cases) {
    std::vector<std::string> t = run(c.text);
    EXPECT_TRUE(said(c.message)) << c.text << ": " << diagnostics;
    EXPECT_EQ(t, (std::vector<std::string>{"x"})) << c.text;
  }
}

// A directive line ends at its newline also when other white space (a
// carriage return, form feed, vertical tab) stands before it: no token of the
// next line is taken into the directive.
TEST_F(DirectiveTest, DirectiveLinesEndAtTheNewlineAfterOtherWhiteSpace) {
  struct {
    const char *text;
    int first_line; // of the token x
    const char *file;
    int system_header;
    int alignment;
  } cases[] = {
      {"\n# 10\r\nx y;", 10, "input.c", 0, 0},
      {"\n# 10 \"f.c\"\r\nx y;", 10, "f.c", 0, 0},
      {"\n# 10 \"f.c\" \f\v\r\nx y;", 10, "f.c", 0, 0},
      {"\n# 1 \"h.h\" 1\r\nx y;", 1, "h.h", 0, 0},
      {"\n# 1 \"h.h\" 1 3\r\nx y;", 1, "h.h", 1, 0},
      {"\n#\r\nx y;", 3, "input.c", 0, 0},
      {"\n#line 4\r\nx y;", 4, "input.c", 0, 0},
      {"\n#ident\t\r\nx y;", 3, "input.c", 0, 0},
      {"\n#pragma pack(2)\r\nx y;", 3, "input.c", 0, 16},
      {"\n#pragma pack(2) \f\r\nx y;", 3, "input.c", 0, 16},
      // A continuation joins the next line; the newline after it ends the
      // directive.
      {"\n# 10 \\\n \"f.c\"\nx y;", 10, "f.c", 0, 0},
      // (The continuation after the name counts once the new number is set.)
      {"\n# 10 \"f.c\" \\\n\nx y;", 11, "f.c", 0, 0},
      {"\n#pragma pack \\\n(2)\nx y;", 4, "input.c", 0, 16},
      {"\n#pragma pack(2) \\\n\nx y;", 4, "input.c", 0, 16},
  };
  for (const auto &c : cases) {
    std::vector<std::string> t = run(c.text);
    EXPECT_EQ(t, (std::vector<std::string>{"x", "y", ";"})) << c.text;
    ASSERT_FALSE(token_lines.empty());
    EXPECT_EQ(token_lines[0], c.first_line) << c.text;
    EXPECT_STREQ(input_filename, c.file) << c.text;
    EXPECT_EQ(in_system_header, c.system_header) << c.text;
    EXPECT_EQ(maximum_field_alignment, c.alignment) << c.text;
    EXPECT_EQ(diagnostics, "") << c.text;
  }
  run("\n#pragma weak foo\r\nx y;");
  ASSERT_EQ(weak_calls.size(), 1u);
  EXPECT_EQ(weak_calls[0].state, ps_name);
  // A stray backslash is reported and drops the character after it, as
  // elsewhere, without taking the next line.
  EXPECT_EQ(run("\n#pragma pack(2) \\z\nx y;"), (std::vector<std::string>{"x", "y", ";"}));
  EXPECT_EQ(maximum_field_alignment, 16);
  EXPECT_TRUE(said("stray '\\' in program")) << diagnostics;
  // Under -pedantic the first carriage return is reported wherever it is.
  options.pedantic = 1;
  run("\n#pragma pack(2)\r\nx\r\n");
  options.pedantic = 0;
  EXPECT_EQ(diagnostics.find("carriage return in source file"),
            diagnostics.rfind("carriage return in source file"));
  EXPECT_TRUE(said("(we only warn about the first carriage return)")) << diagnostics;
}

// Directive lines read one after another do not nest the reader.
TEST_F(DirectiveTest, ManyDirectiveLinesEndingInCarriageReturns) {
  std::string text = "\n";
  for (int i = 0; i < 200000; i++)
    text += "# 1 \"f.c\"\r\n#pragma pack(1)\r\n";
  std::vector<std::string> t = run(text + "x");
  EXPECT_EQ(t, (std::vector<std::string>{"x"}));
  EXPECT_EQ(maximum_field_alignment, 8);
  EXPECT_EQ(diagnostics, "");
}

TEST_F(DirectiveTest, ALoneHashAndTheLineDirective) {
  std::vector<std::string> t = run("\n#\n#line 20 \"g.c\"\nx");
  EXPECT_EQ(t, (std::vector<std::string>{"x"}));
  EXPECT_EQ(token_lines, (std::vector<int>{20}));
  EXPECT_STREQ(input_filename, "g.c");
  EXPECT_EQ(diagnostics, "");
}

TEST_F(DirectiveTest, PragmaPack) {
  struct {
    const char *text;
    int alignment;
    bool warns;
  } cases[] = {
      {"\n#pragma pack(2)\nx", 16, false},
      {"\n#pragma pack(4)\nx", 32, false},
      {"\n#pragma pack(4)\n#pragma pack()\nx", 0, false},
      // A malformed pack pragma leaves the cap as it was.
      {"\n#pragma pack(4)\n#pragma pack(3)\nx", 32, true},
      {"\n#pragma pack(4)\n#pragma pack 2\nx", 32, true},
      {"\n#pragma pack(4)\n#pragma pack(2) x\nx", 32, true},
      {"\n#pragma pack(4)\n#pragma other (2) stuff\nx", 32, false},
  };
  for (const auto &c : cases) {
    std::vector<std::string> t = run(c.text);
    EXPECT_EQ(maximum_field_alignment, c.alignment) << c.text;
    EXPECT_EQ(said("malformed `#pragma pack'"), c.warns) << c.text << ": " << diagnostics;
    EXPECT_EQ(t, (std::vector<std::string>{"x"})) << c.text;
  }
}

TEST_F(DirectiveTest, PragmaWeak) {
  struct {
    const char *text;
    int state;
    const char *name;
    const char *value;
  } cases[] = {
      {"\n#pragma weak foo\nx", ps_name, "foo", ""},
      {"\n#pragma weak foo = bar\nx", ps_value, "foo", "bar"},
      {"\n#pragma weak\nx", ps_weak, "", ""},
      {"\n#pragma weak foo =\nx", ps_equals, "foo", ""},
      {"\n#pragma weak foo bar\nx", ps_bad, "foo", ""},
  };
  for (const auto &c : cases) {
    std::vector<std::string> t = run(c.text);
    ASSERT_EQ(weak_calls.size(), 1u) << c.text;
    EXPECT_EQ(weak_calls[0].state, c.state) << c.text;
    EXPECT_EQ(weak_calls[0].name, c.name) << c.text;
    EXPECT_EQ(weak_calls[0].value, c.value) << c.text;
    EXPECT_EQ(t, (std::vector<std::string>{"x"})) << c.text;
  }
  run("\n#pragma something else\nx");
  EXPECT_TRUE(weak_calls.empty());
  EXPECT_EQ(diagnostics, "");
}

TEST_F(DirectiveTest, IdentWritesOneEscapedLine) {
  run("\n#ident \"v1.0\"\nx");
  EXPECT_EQ(asm_output(), "\t.ident\t\"v1.0\"\n");
  // A newline or quote in the string cannot end the directive's line.
  run("\n#ident \"a\\nb\\\"c\\\\\\001\"\nx");
  EXPECT_EQ(asm_output(), "\t.ident\t\"a\\012b\\\"c\\\\\\001\"\n");
  start("\n#ident \"v\"\nx");
  flag_no_ident = 1;
  std::ungetc(check_newline(), finput);
  EXPECT_EQ(yylex(), IDENTIFIER);
  EXPECT_EQ(asm_output(), "");
  flag_no_ident = 0;
}
TEST_F(DirectiveTest, DefineAndUndefLinesAreSkippedBelowLevelThree) {
  std::vector<std::string> t = run("\n#define X 1\n#undef X\nx");
  EXPECT_EQ(t, (std::vector<std::string>{"x"}));
  EXPECT_EQ(token_lines, (std::vector<int>{4}));
  EXPECT_EQ(asm_output(), "");
  EXPECT_EQ(diagnostics, "");
}

class MacroDirectiveTest : public DirectiveTest {
protected:
  std::vector<std::string> run_g3(const std::string &text) {
    start(text);
    debug_info_level = 3;
    write_symbols = 3;
    testing::internal::CaptureStderr();
    std::ungetc(check_newline(), finput);
    std::vector<std::string> tokens;
    for (int i = 0; i < 100; i++) {
      int code = yylex();
      if (code <= 0)
        break;
      tokens.push_back(token_buffer);
    }
    diagnostics = testing::internal::GetCapturedStderr();
    debug_info_level = write_symbols = 0;
    return tokens;
  }
};

// The pieces must stand in the text in this order.
testing::AssertionResult in_order(const std::string &text,
                                  std::initializer_list<const char *> pieces) {
  size_t at = 0;
  for (const char *piece : pieces) {
    size_t found = text.find(piece, at);
    if (found == std::string::npos)
      return testing::AssertionFailure()
             << "missing \"" << piece << "\" after offset " << at << " in:\n"
             << text;
    at = found + std::strlen(piece);
  }
  return testing::AssertionSuccess();
}

int count_of(const std::string &text, const std::string &piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    n++;
  return n;
}

// Each macro record is a word whose top byte is its kind (0x64 define, 0x75
// undefine, 0x73 start of a file, 0x72 return to the including file) and a
// string.
TEST_F(MacroDirectiveTest, DefinitionsGoToTheMacroRecords) {
  std::vector<std::string> t =
      run_g3("\n#define  S \"a\nb\" 'x'\n#undef S\n#define\n# 1 \"h.h\" 1\n# 2 \"input.c\" 2\ny");
  EXPECT_EQ(t, (std::vector<std::string>{"y"}));
  std::string text = asm_output();
  EXPECT_TRUE(
      in_order(text, {"\t.section\t.debug_macinfo\n\t.4byte\t0x64000000+2\n"
                      "\t.string\t\"S \\\"a\\nb\\\" 'x'\"\n\t.previous\n",
                      "\t.4byte\t0x75000000+", "\t.string\t\"S\"\n", "\t.4byte\t0x64000000+",
                      "\t.string\t\"\"\n", "\t.4byte\t0x73000000+.L_F",
                      "-.L_sfnames_b\n\t.string\t\"\"\n", "\t.4byte\t0x72000000+"}));
  EXPECT_EQ(count_of(text, "0x64000000+"), 2);
  EXPECT_EQ(count_of(text, "0x75000000+"), 1);
  EXPECT_EQ(count_of(text, "0x72000000+"), 1);
}

// End of input inside a define line ends the line (inside a string too).
TEST_F(MacroDirectiveTest, EndOfInputEndsADefineLine) {
  for (const char *text : {"\n#define X 1", "\n#define X \"abc", "\n#undef Y 'z"}) {
    std::vector<std::string> t = run_g3(text);
    EXPECT_TRUE(t.empty()) << text;
    std::string out = asm_output();
    EXPECT_EQ(count_of(out, "0x64000000+") + count_of(out, "0x75000000+"), 1) << text;
    if (text[2] == 'u') {
      EXPECT_TRUE(in_order(out, {"\t.4byte\t0x75000000+2\n\t.string\t\"Y 'z\"\n"}));
    }
  }
}

} // namespace
