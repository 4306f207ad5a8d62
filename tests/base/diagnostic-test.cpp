// The message formats, the counting rules, the function-context line and the
// include chain.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "rtl/rtl.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// A declaration node with the fields the messages read.
tree make_decl(tree_code code, const char *file, int line, const char *name,
               bool in_system_header = false) {
  tree d = make_node(code);
  as_decl(d)->file = file;
  as_decl(d)->line = line;
  // A null name leaves the declaration anonymous; messages then print `((anonymous))' in its
  // place.
  as_decl(d)->name = name ? get_identifier(name) : nullptr;
  as_decl(d)->in_system_header = in_system_header;
  return d;
}

// Gives the tests one known starting point: program zol, position t.c:7, no current function and
// no include stack. The tests then change these globals directly, so an expected prefix of t.c:7
// means the current input position was used.
class DiagnosticTest : public testing::Test {
protected:
  void SetUp() override {
    // SetUp runs again for each test, but the tree tables are set up once per process, hence the
    // static flag.
    static bool trees_ready = false;
    if (!trees_ready) {
      init_obstacks();
      init_tree_codes();
      set_identifier_size(sizeof(tree_identifier));
      trees_ready = true;
    }
    reset_run_state();
    progname = "zol";
    input_filename = "t.c";
    lineno = 7;
    input_file_stack = nullptr;
    current_function_decl = nullptr;
    // Settle the function context at top level before each test.
    testing::internal::CaptureStderr();
    // If the previous test ended inside a function, this call may print a context line of its own.
    // The capture around it keeps that line out of the next test's expected text.
    report_error_function(nullptr);
    testing::internal::GetCapturedStderr();
  }
  void TearDown() override {
    input_filename = nullptr;
    current_function_decl = nullptr;
    // The include-chain test points this at entries on its own stack, so the pointer must not
    // outlive the test.
    input_file_stack = nullptr;
  }
  // Must be paired with stop(): googletest allows one stderr capture at a time, and stop() both
  // ends it and returns the text.
  static void start() { testing::internal::CaptureStderr(); }
  static std::string stop() { return testing::internal::GetCapturedStderr(); }
};

TEST_F(DiagnosticTest, PositionPrefixesAndCounts) {
  start();
  error("bad %s", "thing");
  warning("odd %d", 3);
  // Without an input file name the prefix falls back to the program name, and no line number is
  // printed.
  input_filename = nullptr;
  error("no file");
  EXPECT_EQ(stop(), "t.c:7: bad thing\nt.c:7: warning: odd 3\nzol: no file\n");
  EXPECT_EQ(errorcount, 2);
}

// A result of 0 goes with a dropped message. The last row shows that inhibiting wins over treating
// warnings as errors: the warning is neither reported nor counted.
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

// A suppressed warning must not use up the context line of its function. The two quiet warnings
// leave f unannounced, so the first warning that does print still brings "In function `f':" with
// it.
TEST_F(DiagnosticTest, InhibitedWarningPrintsNoContext) {
  tree f = make_decl(function_decl, "t.c", 1, "f");
  current_function_decl = f;
  inhibit_warnings = 1;
  start();
  warning("quiet");
  warning_with_decl(f, "`%s' quiet");
  EXPECT_EQ(stop(), "");
  inhibit_warnings = 0;
  start();
  warning("loud");
  EXPECT_EQ(stop(), "t.c: In function `f':\nt.c:7: warning: loud\n");
}

// The notice comes before the first warning only. Both messages keep their "warning:" text yet
// count as errors, which gives 2.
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
  // From here on a pedwarn loses its "warning:" text and is counted, so p2 and p3 make the 2
  // errors and p1 adds none.
  flag_pedantic_errors = 1;
  pedwarn("p2");
  pedwarn_with_file_and_line("u.h", 3, "p3");
  EXPECT_EQ(stop(), "t.c:7: warning: p1\nt.c:7: p2\nu.h:3: p3\n");
  EXPECT_EQ(errorcount, 2);
}

TEST_F(DiagnosticTest, DeclarationMessages) {
  tree named = make_decl(function_decl, "d.c", 12, "count");
  tree anonymous = make_decl(function_decl, "d.c", 13, nullptr);
  start();
  error_with_decl(named, "`%s' declared `static' but never defined");
  warning_with_decl(anonymous, "`%s' defined but not used");
  error_with_decl(named, "no directive at all");
  // The name fills the first %s and the remaining arguments serve the directives after it, so 5
  // goes to %d. Text ahead of the name is copied as it stands, which is why the doubled percent
  // sign stays doubled.
  error_with_decl(named, "100%% sure `%s' has %d uses", 5);
  EXPECT_EQ(stop(), "d.c:12: `count' declared `static' but never defined\n"
                    "d.c:13: warning: `((anonymous))' defined but not used\n"
                    "d.c:12: no directive at all\n"
                    "d.c:12: 100%% sure `count' has 5 uses\n");
  EXPECT_EQ(errorcount, 3);
}

// The context line names the declaration's file only when it has one.
TEST_F(DiagnosticTest, DeclarationContextLineWithAndWithoutAFile) {
  tree f = make_decl(function_decl, "t.c", 1, "f");
  tree g = make_decl(function_decl, "t.c", 2, "g");
  tree fileless = make_decl(var_decl, nullptr, 4, "v");
  tree filed = make_decl(var_decl, "d.c", 5, "w");
  start();
  current_function_decl = f;
  error_with_decl(fileless, "`%s' here");
  // Changing the function makes the second message print a context line again, this time with the
  // file of its own declaration in front.
  current_function_decl = g;
  warning_with_decl(filed, "`%s' there");
  EXPECT_EQ(stop(), "In function `f':\n:4: `v' here\n"
                    "d.c: In function `g':\nd.c:5: warning: `w' there\n");
}

// Of the 300 letters before the name, 255 are printed and 45 dropped; the name and the text after
// it still follow in full.
TEST_F(DiagnosticTest, DeclarationTextBeforeTheNameStopsAt255) {
  tree named = make_decl(function_decl, "d.c", 1, "x");
  std::string long_text(300, 'a');
  std::string fmt = long_text + "%s!";
  start();
  error_with_decl(named, fmt.c_str());
  EXPECT_EQ(stop(), "d.c:1: " + std::string(255, 'a') + "x!\n");
}

// The system header mark silences the message even when pedantic warnings are errors, and nothing
// is counted.
TEST_F(DiagnosticTest, PedwarnWithDeclFromSystemHeaderIsSilent) {
  tree sys = make_decl(function_decl, "/usr/include/x.h", 4, "s", true);
  flag_pedantic_errors = 1;
  start();
  pedwarn_with_decl(sys, "`%s' redeclared");
  EXPECT_EQ(stop(), "");
  EXPECT_EQ(errorcount, 0);
}

TEST_F(DiagnosticTest, FunctionContextOncePerFunction) {
  tree f = make_decl(function_decl, "t.c", 1, "f");
  tree g = make_decl(function_decl, "t.c", 9, "g");
  start();
  error("top"); // no function yet: no context line
  current_function_decl = f;
  error("one");
  error("two");
  current_function_decl = g;
  warning_with_decl(g, "`%s' in g");
  current_function_decl = nullptr;
  error_with_file_and_line(nullptr, 0, "after");
  EXPECT_EQ(stop(), "t.c:7: top\n"
                    "t.c: In function `f':\nt.c:7: one\nt.c:7: two\n"
                    "t.c: In function `g':\nt.c:9: warning: `g' in g\n"
                    "At top level:\nzol: after\n");
}

TEST_F(DiagnosticTest, ProgressNameEndsItsLineBeforeAMessage) {
  tree f = make_decl(function_decl, "t.c", 1, "main");
  start();
  announce_function(f);
  // The announced name is still on an unfinished line, so the error ends that line first.
  // Announcing also settles the context: no "In function `main':" line follows.
  error("oops");
  EXPECT_EQ(stop(), " main\nt.c:7: oops\n");
  quiet_flag = 1;
  start();
  announce_function(f);
  EXPECT_EQ(stop(), "");
}

TEST_F(DiagnosticTest, IncludeChainOncePerChangeOfTheFileStack) {
  static char main_name[] = "main.c";
  static char mid_name[] = "mid.h";
  static char inner_name[] = "inner.h";
  // An entry's line is where that file includes the next one in: mid.h:5 includes inner.h, and
  // main.c:3 includes mid.h. The innermost entry's own line, 1, is not printed; the message takes
  // 7 from lineno.
  input_file_entry main_file{main_name, nullptr, 3};
  input_file_entry mid{mid_name, &main_file, 5};
  input_file_entry inner{inner_name, &mid, 1};
  input_file_stack = &inner;
  input_filename = inner_name;
  // A new tick value marks the stack as changed. e1 prints the chain and e2, under the same tick,
  // does not.
  input_file_stack_tick++;
  start();
  error("e1");
  error("e2");
  // A message about another file than the current input never shows the chain.
  input_file_stack_tick++;
  // e3 also leaves the new tick unused, so the chain is still due when e4 reports on the current
  // input.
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
  // The count is compared with its earlier value, so the test does not rely on it starting at
  // zero.
  int before = sorrycount;
  inhibit_warnings = 1;
  start();
  sorry("nested %s", "things");
  EXPECT_EQ(stop(), "t.c:7: sorry, not implemented: nested things\n");
  EXPECT_EQ(sorrycount, before + 1);
  EXPECT_EQ(errorcount, 0);
}

// EXPECT_EXIT runs its statement in a child process, so the exit does not end the test program.
// The failed fopen is there to set errno, which supplies the "No such file or directory" text.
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

// Rtx objects made by hand: a header and the given number of operand slots.
class AsmMessageTest : public DiagnosticTest {
protected:
  rtx make(rtx_code code, int slots) {
    // One rtunion holds the header and the rest are the operand slots, all zeroed. The pointer
    // handed out stays valid when blocks grows, because moving an inner vector keeps its heap
    // buffer.
    blocks.emplace_back(static_cast<size_t>(1 + slots));
    rtx x = reinterpret_cast<rtx>(blocks.back().data());
    x->code = code;
    return x;
  }
  rtx vec_of(rtx_code code, rtx element) {
    rtx x = make(code, 1);
    // Two pointer-sized cells: one for the count, one for the single element.
    vecs.emplace_back(2);
    rtvec v = reinterpret_cast<rtvec>(vecs.back().data());
    v->count = 1;
    v->elements[0] = element;
    xvec(x, 0) = v;
    return x;
  }
  rtx asm_operands() {
    rtx a = make(ASM_OPERANDS, 7);
    // Differs from the fixture's t.c:7, so the printed prefix shows whether the position came from
    // the asm or from the current input.
    asm_operands_source_file(a) = "a.c";
    asm_operands_source_line(a) = 12;
    return a;
  }
  rtx set_of(rtx src) {
    rtx s = make(SET, 2);
    set_src(s) = src;
    return s;
  }
  rtx insn_with(rtx pattern, int code = -1) {
    rtx i = make(INSN, 7);
    insn_pattern(i) = pattern;
    insn_recognized_code(i) = code;
    return i;
  }
  // These own the storage behind the hand-made objects, which must last as long as the fixture;
  // nothing else frees them.
  std::vector<std::vector<rtunion>> blocks;
  std::vector<std::vector<rtx>> vecs;
};

// The asm is found as the whole pattern, as the source of a SET, or as either of these in the
// first element of a PARALLEL.
TEST_F(AsmMessageTest, PositionOfTheAsmStatement) {
  start();
  error_for_asm(insn_with(set_of(asm_operands())), "in set");
  warning_for_asm(insn_with(asm_operands()), "bare");
  error_for_asm(insn_with(vec_of(PARALLEL, set_of(asm_operands()))), "parallel set");
  error_for_asm(insn_with(vec_of(PARALLEL, asm_operands())), "parallel asm");
  // No asm_operands where one is looked for: the current position.
  error_for_asm(insn_with(set_of(make(REG, 2))), "plain set");
  error_for_asm(insn_with(vec_of(PARALLEL, set_of(make(REG, 2)))), "plain parallel");
  EXPECT_EQ(stop(), "a.c:12: in set\na.c:12: warning: bare\na.c:12: parallel set\n"
                    "a.c:12: parallel asm\nt.c:7: plain set\nt.c:7: plain parallel\n");
}

TEST_F(AsmMessageTest, InternalFailuresAbort) {
  EXPECT_DEATH(do_abort(), "");
  // The recognized code picks the message: -1 reports an unrecognizable insn, while 5 reports one
  // that was recognized but fails its constraints.
  rtx unrecognized = insn_with(make(REG, 2), -1);
  rtx recognized = insn_with(make(REG, 2), 5);
  EXPECT_DEATH(fatal_insn_not_found(unrecognized), "t.c:7: internal error--unrecognizable insn:");
  EXPECT_DEATH(fatal_insn_not_found(recognized),
               "t.c:7: internal error--insn does not satisfy its constraints:");
}

} // namespace
