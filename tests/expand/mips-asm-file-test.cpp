// The assembly-file framing: header and options comment, ".file" lines, the
// function-text file of -mgpOPT, ".extern" lines and floating constants.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "function-test-support.h"
#include "real/real.h"
#include "output/varasm.h"
#include "regalloc/reload.h"
#include "target/mips-asm-file.h"
#include "target/mips-frame.h"
#include "target/mips-options.h"
#include "tree/tree.h"

using namespace func_test;

namespace {

// Sends assembly-file output to a temporary stream and compares the text read back with what is
// expected. SetUp fixes the file name, processor and options that appear in that text, and a test
// then sets target_flags before target_asm_file_start, which chooses the streams. With mask_gpopt
// the function text goes to a second stream and target_asm_file_end appends it after the data, so
// the start and end calls belong together. TearDown gives back the streams and the environment.
class AsmFileTest : public FunctionTest {
protected:
  FILE *out = nullptr;
  std::string saved_tmpdir;
  bool had_tmpdir = false;
  char *argv_storage[8] = {};
  void SetUp() override {
    FunctionTest::SetUp();
    // Comes before the assignments below, so that they are what the tests start from; the expected
    // header names input.c, 8, 3000 and ISA 1.
    reset_translation_unit_state();
    if (const char *t = std::getenv("TMPDIR")) {
      had_tmpdir = true;
      // The text is copied because a later setenv may overwrite the storage getenv points to.
      saved_tmpdir = t;
    }
    out = std::tmpfile();
    asm_out_file = out;
    main_input_filename = "input.c";
    target_section_threshold = 8;
    mips_cpu_string = "3000";
    mips_isa = 1;
    save_argv = nullptr;
    optimize = 0;
    flag_delayed_branch = 0;
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a value changed by a test would reach later
    // ones. A variable that was unset is removed, not left empty.
    if (had_tmpdir)
      setenv("TMPDIR", saved_tmpdir.c_str(), 1);
    else
      unsetenv("TMPDIR");
    // The text stream may be null, the main stream itself or a second file. Only a second file is
    // closed here; closing out twice would be an error. This has to precede the reset of the state
    // it reads.
    if (asm_out_text_file && asm_out_text_file != out)
      std::fclose(asm_out_text_file);
    reset_translation_unit_state();
    std::fclose(out);
    asm_out_file = nullptr;
    save_argv = nullptr;
    FunctionTest::TearDown();
  }
  std::string text() { return stream_text(out); }
};

// The program name, the 8 after -G and x.c are missing from the expected list: words that begin
// with a dash are shown, and the -G value appears in the heading instead.
TEST_F(AsmFileTest, HeaderWithoutOptimisation) {
  char prog[] = "zol", g[] = "-G", eight[] = "8", quiet[] = "-quiet", file[] = "x.c";
  char *argv[] = {prog, quiet, g, eight, file, nullptr};
  save_argv = argv;
  target_asm_file_start(out);
  EXPECT_EQ(asm_out_text_file, out) << "no text file without -mgpOPT";
  EXPECT_EQ(text(), std::string("\t.file\t1 \"input.c\"\n\n # TESK C ") + version_string +
                        " [QV 1.1, RX 40] TESK MIPS/ELF compiled by TESK C\n\n"
                        " # Tolc defaults:\n # -mzas\n\n"
                        " # Tolc arguments (-G value = 8, Cpu = 3000, ISA = 1):\n"
                        " # -quiet -G\n\n");
}

// With mask_debug both the version line and the option lists are gone, while the directives stay.
// Optimisation with delayed branches brings the nobopt line, which the unoptimised header above
// does not have.
TEST_F(AsmFileTest, DebugDropsOnlyTheOptionsComment) {
  target_flags = mask_debug | mask_abicalls;
  optimize = 1;
  flag_delayed_branch = 1;
  target_asm_file_start(out);
  EXPECT_EQ(text(), "\t.file\t1 \"input.c\"\n\t.set\tnobopt\n\t.abicalls\n");
}

TEST_F(AsmFileTest, LongArgumentListsWrapBeforeColumnEighty) {
  std::vector<std::string> args = {"zol"};
  for (int i = 0; i < 12; i++)
    args.push_back("-fsome-long-option-" + std::to_string(i));
  // The pointers lead into the strings of args, so args must not change while argv is in use.
  // print_options finds the end of the list by the null pointer.
  std::vector<char *> argv;
  for (auto &a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  save_argv = argv.data();
  print_options(out);
  std::string t = text();
  size_t start = t.find(" # Tolc arguments");
  ASSERT_NE(start, std::string::npos);
  std::string list = t.substr(start);
  size_t line_start = 0;
  int lines = 0;
  while (line_start < list.size()) {
    size_t end = list.find('\n', line_start);
    if (end == std::string::npos)
      end = list.size();
    // The length leaves out the newline. Three options fit on a line, 2 + 3 * 21 = 65 columns with
    // their spaces, and a fourth would make 86.
    EXPECT_LT(end - line_start, 80u) << list.substr(line_start, end - line_start);
    // A continuation line needs its own comment sign, or the assembler would read the options as
    // code. The empty line that closes the list is exempt.
    if (lines > 0 && end > line_start) {
      EXPECT_EQ(list.compare(line_start, 2, " #"), 0);
    }
    lines++;
    line_start = end + 1;
  }
  // Twelve options at three to a line take four lines, and the heading comes on top.
  EXPECT_GT(lines, 4);
  for (int i = 0; i < 12; i++)
    EXPECT_NE(list.find("-fsome-long-option-" + std::to_string(i)), std::string::npos);
}

// A newline inside an argument would end the comment and leave the rest to be assembled. Control
// characters are therefore written as octal escapes, \012 for newline, \011 for tab and \015 for
// carriage return.
TEST_F(AsmFileTest, ArgumentsCannotStartAnAssemblerLine) {
  char prog[] = "zol", evil[] = "-D\n\t.globl\tmain\r", ok[] = "-O";
  char *argv[] = {prog, evil, ok, nullptr};
  save_argv = argv;
  print_options(out);
  std::string t = text();
  EXPECT_EQ(t.find("\n\t.globl"), std::string::npos) << t;
  EXPECT_NE(t.find(" -D\\012\\011.globl\\011main\\015 -O"), std::string::npos) << t;
}

// Names are compared by their text, and just with the one before: going back to a.c after another
// file writes a new line with number 3 and does not reuse number 1. Quotes inside a name are
// escaped.
TEST_F(AsmFileTest, FileLinesAreNumberedAndWrittenOnlyForANewSource) {
  mips_output_filename(out, "a.c");
  std::string other = "a.c"; // same text, other pointer
  mips_output_filename(out, other.c_str());
  mips_output_filename(out, "b \"q\".c");
  mips_output_filename(out, "b \"q\".c");
  mips_output_filename(out, "a.c");
  EXPECT_EQ(text(), "\t.file\t1 \"a.c\"\n"
                    "\t.file\t2 \"b \\\"q\\\".c\"\n"
                    "\t.file\t3 \"a.c\"\n");
  EXPECT_EQ(num_source_filenames, 3);
}

// TMPDIR as given, a "/" inserted when missing; the file exists under no name.
TEST_F(AsmFileTest, TemporaryFileInTmpdir) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char dir[] = "/tmp/zol-func-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  setenv("TMPDIR", dir, 1);
  FILE *f = make_temp_file();
  ASSERT_NE(f, nullptr);
  std::fputs("text", f);
  EXPECT_EQ(stream_text(f), "text");
  std::fclose(f);
  EXPECT_EQ(rmdir(dir), 0) << "the file was unlinked at once, leaving the directory empty";
}

TEST_F(AsmFileTest, TemporaryFileWithoutTmpdir) {
  unsetenv("TMPDIR");
  FILE *f = make_temp_file();
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

// The statement runs in a child process, so neither the exit nor the changed TMPDIR touches this
// one. The pattern is matched against the child's error output, which must name the path.
TEST_F(AsmFileTest, UnwritableTmpdirIsFatal) {
  EXPECT_EXIT(
      {
        setenv("TMPDIR", "/nonexistent-zol-dir", 1);
        make_temp_file();
      },
      testing::ExitedWithCode(33), "/nonexistent-zol-dir/ct");
}

TEST_F(AsmFileTest, GpoptTextComesAfterTheDataAndExterns) {
  // The identifiers outlive a test (the world is made once): an earlier run
  // of this test wrote the declaration.
  get_identifier("ext_a")->asm_written = 0;
  target_flags = mask_gpopt | mask_debug;
  target_asm_file_start(out);
  ASSERT_NE(asm_out_text_file, out);
  EXPECT_EQ(asm_out_data_file, out);
  // The function text is written before the data and still has to come out last, because the two
  // streams are joined only at the end.
  std::fputs("\t.ent\tf\nf:\n\t.end\tf\n", asm_out_text_file);
  std::fputs("\t.data\nx:\n", out);

  tree var = make_node(var_decl);
  var->type = int_type;
  tree fn = make_node(function_decl);
  fn->type = int_type;
  tree blk = make_node(var_decl);
  blk->type = make_record_type(0);
  // Of these four calls just the first leaves a line: functions and objects of size zero get none,
  // and a name already declared is not written again.
  target_output_external(out, var, "ext_a");
  target_output_external(out, fn, "ext_f");
  target_output_external(out, blk, "ext_empty");
  target_output_external(out, var, "ext_a");
  target_asm_file_end(out);
  EXPECT_EQ(text(), "\t.file\t1 \"input.c\"\n"
                    "\t.data\nx:\n"
                    "\n\t.extern\text_a, 4\n"
                    "\n\t.text\n"
                    "\t.ent\tf\nf:\n\t.end\tf\n");
}

TEST_F(AsmFileTest, NothingRecordedWithoutGpopt) {
  tree var = make_node(var_decl);
  var->type = int_type;
  EXPECT_EQ(target_output_external(out, var, "ext_b"), 0);
  target_asm_file_end(out);
  EXPECT_EQ(text(), "");
}

// The pair is the low and high word of the double 1.5: exponent field 0x3ff, for a factor of one,
// and the top fraction bit for the half. In single precision the same value is 0x3fc00000.
TEST_F(AsmFileTest, FloatingConstants) {
  target_output_float(out, real_value_from_words(0, 0x3ff80000));
  target_output_double(out, real_value_from_words(0, 0x3ff80000));
  target_flags = mask_big_endian;
  target_output_double(out, real_value_from_words(0, 0x3ff80000));
  // The words in target order: the low word first on little-endian.
  EXPECT_EQ(text(), "\t.word\t0x3fc00000\t\t# 1.5 (float)\n"
                    "\t.word\t0x00000000\t\t# 1.5\n\t.word\t0x3ff80000\n"
                    "\t.word\t0x3ff80000\t\t# 1.5\n\t.word\t0x00000000\n");
}

} // namespace

namespace {

// The end label and size are written after function_epilogue has already put asm_out_file back to
// the main file. They must still reach the function's own stream, or .Lfe1-f would not measure its
// text.
TEST_F(AsmFileTest, FunctionEndLabelAndSizeGoWithTheFunctionText) {
  target_flags = mask_gpopt | mask_debug;
  target_asm_file_start(out);
  current_function_decl = make_function("f", int_type, {});
  reload_completed = 1;
  assemble_start_function(current_function_decl, "f");
  compute_frame_size(0);
  function_prologue(asm_out_file, 0);
  function_epilogue(asm_out_file, 0);
  EXPECT_EQ(asm_out_file, out) << "data between functions goes to the main file";
  assemble_end_function(current_function_decl, "f");
  // Something for the main file after the function, so that the order of data and appended text
  // can be seen.
  std::fputs("\t.data\n", asm_out_file);
  target_asm_file_end(out);
  std::string t = text();
  size_t data = t.find("\t.data\n");
  // The search starts at the data so that it finds the .text line written when the streams are
  // joined.
  size_t text_start = t.find("\n\t.text\n", data);
  size_t fe = t.find(".Lfe1:\n\t.size\t f,.Lfe1-f\n");
  ASSERT_NE(fe, std::string::npos) << t;
  ASSERT_NE(text_start, std::string::npos) << t;
  EXPECT_LT(t.find("\t.end\tf\n"), fe) << "the size is measured after the function's text\n" << t;
  EXPECT_LT(text_start, fe) << t;
  reload_completed = 0;
}

} // namespace
