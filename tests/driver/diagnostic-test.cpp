// The message formats, the counting rules, the function-context line and the
// include chain.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "driver/flags.h"
#include "driver/toplev.h"

namespace {

// A stand-in for declaration nodes: the messages reach declarations only
// through the ir_access hooks.
struct fake_decl {
  const char *file;
  int line;
  const char *name; // null: no name
  int in_system_header;
};

const fake_decl *as_fake(tree t) {
  return reinterpret_cast<const fake_decl *>(t);
}
tree as_tree(fake_decl &d) {
  return reinterpret_cast<tree>(&d);
}

class DiagnosticTest : public testing::Test {
protected:
  void SetUp() override {
    ir_access.decl_file = [](tree t) { return as_fake(t)->file; };
    ir_access.decl_line = [](tree t) { return as_fake(t)->line; };
    ir_access.decl_in_system_header = [](tree t) { return as_fake(t)->in_system_header; };
    ir_access.decl_name_text = [](tree t) { return as_fake(t)->name; };
    progname = "zol";
    errorcount = 0;
    inhibit_warnings = 0;
    warnings_are_errors = 0;
    flag_pedantic_errors = 0;
    quiet_flag = 0;
    input_filename = "t.c";
    lineno = 7;
    input_file_stack = nullptr;
    current_function_decl = nullptr;
    // Settle the function context at top level before each test.
    testing::internal::CaptureStderr();
    report_error_function(nullptr);
    testing::internal::GetCapturedStderr();
  }
  void TearDown() override {
    ir_access = ir_access_hooks{};
    input_filename = nullptr;
    current_function_decl = nullptr;
    input_file_stack = nullptr;
  }
  static void start() { testing::internal::CaptureStderr(); }
  static std::string stop() { return testing::internal::GetCapturedStderr(); }
};

TEST_F(DiagnosticTest, PositionPrefixesAndCounts) {
  start();
  error("bad %s", "thing");
  warning("odd %d", 3);
  input_filename = nullptr;
  error("no file");
  EXPECT_EQ(stop(), "t.c:7: bad thing\nt.c:7: warning: odd 3\nzol: no file\n");
  EXPECT_EQ(errorcount, 2);
}

TEST_F(DiagnosticTest, CountingRules) {
  struct {
    int inhibit, as_errors, is_warning;
    int result, counted;
  } cases[] = {
      {0, 0, 0, 1, 1}, {0, 0, 1, 1, 0}, {1, 0, 1, 0, 0}, {1, 0, 0, 1, 1}, {1, 1, 1, 0, 0},
  };
  for (const auto &c : cases) {
    errorcount = 0;
    inhibit_warnings = c.inhibit;
    warnings_are_errors = c.as_errors;
    EXPECT_EQ(count_error(c.is_warning), c.result);
    EXPECT_EQ(errorcount, c.counted);
  }
}

TEST_F(DiagnosticTest, InhibitedWarningPrintsNoContext) {
  fake_decl f{"t.c", 1, "f", 0};
  current_function_decl = as_tree(f);
  inhibit_warnings = 1;
  start();
  warning("quiet");
  warning_with_decl(as_tree(f), "`%s' quiet");
  EXPECT_EQ(stop(), "");
  inhibit_warnings = 0;
  start();
  warning("loud");
  EXPECT_EQ(stop(), "t.c: In function `f':\nt.c:7: warning: loud\n");
}

TEST_F(DiagnosticTest, WarningsAsErrorsAnnouncedOnce) {
  warnings_are_errors = 1;
  start();
  warning("first");
  warning("second");
  EXPECT_EQ(stop(), "zol: warnings being treated as errors\n"
                    "t.c:7: warning: first\nt.c:7: warning: second\n");
  EXPECT_EQ(errorcount, 2);
}

TEST_F(DiagnosticTest, PedanticErrors) {
  start();
  pedwarn("p1");
  flag_pedantic_errors = 1;
  pedwarn("p2");
  pedwarn_with_file_and_line("u.h", 3, "p3");
  EXPECT_EQ(stop(), "t.c:7: warning: p1\nt.c:7: p2\nu.h:3: p3\n");
  EXPECT_EQ(errorcount, 2);
}

TEST_F(DiagnosticTest, DeclarationMessages) {
  fake_decl named{"d.c", 12, "count", 0};
  fake_decl anonymous{"d.c", 13, nullptr, 0};
  start();
  error_with_decl(as_tree(named), "`%s' declared `static' but never defined");
  warning_with_decl(as_tree(anonymous), "`%s' defined but not used");
  error_with_decl(as_tree(named), "no directive at all");
  error_with_decl(as_tree(named), "100%% sure `%s' has %d uses", 5);
  EXPECT_EQ(stop(), "d.c:12: `count' declared `static' but never defined\n"
                    "d.c:13: warning: `((anonymous))' defined but not used\n"
                    "d.c:12: no directive at all\n"
                    "d.c:12: 100%% sure `count' has 5 uses\n");
  EXPECT_EQ(errorcount, 3);
}

TEST_F(DiagnosticTest, DeclarationTextBeforeTheNameStopsAt255) {
  fake_decl named{"d.c", 1, "x", 0};
  std::string long_text(300, 'a');
  std::string fmt = long_text + "%s!";
  start();
  error_with_decl(as_tree(named), fmt.c_str());
  EXPECT_EQ(stop(), "d.c:1: " + std::string(255, 'a') + "x!\n");
}

TEST_F(DiagnosticTest, PedwarnWithDeclFromSystemHeaderIsSilent) {
  fake_decl sys{"/usr/include/x.h", 4, "s", 1};
  flag_pedantic_errors = 1;
  start();
  pedwarn_with_decl(as_tree(sys), "`%s' redeclared");
  EXPECT_EQ(stop(), "");
  EXPECT_EQ(errorcount, 0);
}

TEST_F(DiagnosticTest, FunctionContextOncePerFunction) {
  fake_decl f{"t.c", 1, "f", 0};
  fake_decl g{"t.c", 9, "g", 0};
  start();
  error("top"); // no function yet: no context line
  current_function_decl = as_tree(f);
  error("one");
  error("two");
  current_function_decl = as_tree(g);
  warning_with_decl(as_tree(g), "`%s' in g");
  current_function_decl = nullptr;
  error_with_file_and_line(nullptr, 0, "after");
  EXPECT_EQ(stop(), "t.c:7: top\n"
                    "t.c: In function `f':\nt.c:7: one\nt.c:7: two\n"
                    "t.c: In function `g':\nt.c:9: warning: `g' in g\n"
                    "At top level:\nzol: after\n");
}

TEST_F(DiagnosticTest, ProgressNameEndsItsLineBeforeAMessage) {
  fake_decl f{"t.c", 1, "main", 0};
  start();
  announce_function(as_tree(f));
  error("oops");
  EXPECT_EQ(stop(), " main\nt.c:7: oops\n");
  quiet_flag = 1;
  start();
  announce_function(as_tree(f));
  EXPECT_EQ(stop(), "");
}

TEST_F(DiagnosticTest, IncludeChainOncePerChangeOfTheFileStack) {
  static char main_name[] = "main.c";
  static char mid_name[] = "mid.h";
  static char inner_name[] = "inner.h";
  input_file_entry main_file{main_name, nullptr, 3};
  input_file_entry mid{mid_name, &main_file, 5};
  input_file_entry inner{inner_name, &mid, 1};
  input_file_stack = &inner;
  input_filename = inner_name;
  input_file_stack_tick++;
  start();
  error("e1");
  error("e2");
  // A message about another file than the current input never shows the chain.
  input_file_stack_tick++;
  error_with_file_and_line("other.h", 2, "e3");
  error("e4");
  EXPECT_EQ(stop(), "In file included from mid.h:5,\n"
                    "                 from main.c:3:\n"
                    "inner.h:7: e1\ninner.h:7: e2\nother.h:2: e3\n"
                    "In file included from mid.h:5,\n"
                    "                 from main.c:3:\n"
                    "inner.h:7: e4\n");
}

TEST_F(DiagnosticTest, SorryIsCountedApart) {
  int before = sorrycount;
  inhibit_warnings = 1;
  start();
  sorry("nested %s", "things");
  EXPECT_EQ(stop(), "t.c:7: sorry, not implemented: nested things\n");
  EXPECT_EQ(sorrycount, before + 1);
  EXPECT_EQ(errorcount, 0);
}

TEST_F(DiagnosticTest, FatalFormsExitWith33) {
  EXPECT_EXIT(fatal("gone %d", 1), testing::ExitedWithCode(33), "t.c:7: gone 1");
  EXPECT_EXIT(fatal_io_error("out.s"), testing::ExitedWithCode(33), "zol: out.s: I/O error");
  EXPECT_EXIT(
      {
        std::FILE *f = std::fopen("/nonexistent/x", "r");
        EXPECT_EQ(f, nullptr);
        pfatal_with_name("/nonexistent/x");
      },
      testing::ExitedWithCode(33), "zol: /nonexistent/x: No such file or directory");
  EXPECT_EXIT(pipe_closed(SIGPIPE), testing::ExitedWithCode(33), "output pipe has been closed");
}

TEST_F(DiagnosticTest, InternalFailuresAbort) {
  EXPECT_DEATH(do_abort(), "");
  EXPECT_DEATH(fatal_insn_not_found(nullptr), "internal error--insn does not satisfy");
}

} // namespace
