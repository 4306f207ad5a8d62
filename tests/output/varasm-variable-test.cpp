// Static variables and functions in the assembly file: commons, sections,
// alignment, type and size lines, string data.

#include "output-fixture.h"

#include <cstdio>
#include <cstdlib>

#include "base/flags.h"
#include "base/services.h"
#include "output/final.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/mips-asm-file.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace output_test {
namespace {

using VariableTest = OutputTest;

// Sets the flag that lets a variable without an initialiser be written as a common, and returns
// the variable so that the call can be nested.
tree common_var(tree v) {
  as_decl(v)->common = 1;
  return v;
}

TEST_F(VariableTest, TentativeDefinitionsAreCommons) {
  assemble_variable(common_var(variable("x", int_type)), 1, 1, 0);
  // The variable that is not public needs .local in front, since .comm alone would make the symbol
  // global.
  assemble_variable(common_var(variable("y", int_type, false)), 1, 1, 0);
  std::string s = text();
  EXPECT_EQ(s, "\t.comm\tx,4,4\n\t.local\ty\n\t.comm\ty,4,4\n");
  EXPECT_EQ(assemble(s), "");
}

TEST_F(VariableTest, WithoutCommonsAPublicVariableIsDefinedInTheData) {
  // Without commons the variable needs real storage: a label in .data with explicit zeros.
  flag_no_common = 1;
  assemble_variable(common_var(variable("x", int_type)), 1, 1, 0);
  // A block-scope static stays a local common.
  tree n = build_decl(var_decl, get_identifier("n"), int_type);
  // The name given here is plain "n", but make_decl_rtl turns it into "n.0" for a variable that is
  // not at top level, so statics of one name in different blocks do not collide.
  as_decl(n)->assembler_name = get_identifier("n");
  as_decl(n)->common = 1;
  make_decl_rtl(n, nullptr, 0);
  assemble_variable(n, 0, 0, 0);
  std::string s = text();
  EXPECT_EQ(s, "\t.globl\tx\n\t.data\n\t.align\t2\n\t.type\t x,@object\n\t.size\t x,4\nx:\n"
               "\t.zero\t4\n\t.local\tn.0\n\t.comm\tn.0,4,4\n");
  // The first public definition is remembered; names built for the whole file use it.
  EXPECT_EQ(first_global_object_name, std::string("x"));
  EXPECT_EQ(assemble(s), "");
}

TEST_F(VariableTest, AnInitialisedScalarIsWrittenInFull) {
  tree a = variable("a", int_type, true, int_cst(int_type, 5));
  assemble_variable(a, 1, 0, 0);
  std::string s = text();
  EXPECT_EQ(s, "\t.globl\ta\n\t.data\n\t.align\t2\n\t.type\t a,@object\n\t.size\t a,4\na:\n"
               "\t.word\t5\n");
  EXPECT_EQ(last_assemble_variable_decl, a);
  EXPECT_EQ(size_directive_output, 1);
  EXPECT_TRUE(a->asm_written);
  // The asm_written flag set by the first call makes this one return without output; a second copy
  // would define the label twice.
  assemble_variable(a, 1, 0, 0);
  EXPECT_EQ(text(), "") << "a variable is written once";
  EXPECT_EQ(assemble(s), "");
}

TEST_F(VariableTest, ConstantsGoToReadOnlyDataUnlessPicNeedsRelocation) {
  tree five = int_cst(int_type, 1);
  // Both marks are needed for read-only data: the value must be constant and the variable
  // read-only.
  five->constant = 1;
  tree c = variable("c", int_type, true, five);
  c->readonly = 1;
  assemble_variable(c, 1, 0, 0);
  EXPECT_NE(text().find(".section\t.rodata\n"), std::string::npos);

  // In position-independent code the address of x is known only at load time, so the loader has to
  // store it in p. That is why p goes to .data although it is read-only and its initialiser is
  // constant.
  flag_pic = 1;
  tree x = variable("x", int_type);
  tree addr = build1(addr_expr, build_pointer_type(int_type), x);
  addr->constant = 1;
  tree p = variable("p", build_pointer_type(int_type), true, addr);
  p->readonly = 1;
  assemble_variable(p, 1, 0, 0);
  std::string s = text();
  EXPECT_NE(s.find("\t.data\n"), std::string::npos) << s;
  EXPECT_NE(s.find("\t.word\tx\n"), std::string::npos) << s;
}

TEST_F(VariableTest, CharacterArraysAreStringsOrAscii) {
  // Three bytes hold "hi" with its zero, which suits .string; the two-byte array below has no room
  // for the zero and needs .ascii. The array is aligned to a word although its elements are single
  // bytes.
  tree s1 = variable("s", array_of(char_type, 3), true, string_of("hi", 3));
  assemble_variable(s1, 1, 0, 0);
  tree t = variable("t", array_of(char_type, 2), true, string_of("hi", 3));
  assemble_variable(t, 1, 0, 0);
  std::string s = text();
  EXPECT_NE(s.find("\t.align\t2\n\t.type\t s,@object\n\t.size\t s,3\ns:\n\t.string\t\"hi\"\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("t:\n\t.ascii\t\"hi\"\n"), std::string::npos) << s;
  EXPECT_EQ(assemble(s), "");
}

TEST_F(VariableTest, AlignmentAboveEightBytesIsCappedWithAWarning) {
  // The object file format aligns to 8 bytes at most.
  struct {
    // The alignment is in bits while the directive takes a power of two in bytes: 128 bits would
    // need .align 4, but the limit of 64 bits gives .align 3. The 64-bit case sits exactly on the
    // limit.
    int align_bits;
    const char *line;
  } cases[] = {{128, "\t.align\t3\n"}, {256, "\t.align\t3\n"}, {64, "\t.align\t3\n"}};
  for (auto &c : cases) {
    tree v = variable("v", array_of(int_type, 4), true, nullptr);
    as_decl(v)->align = c.align_bits;
    assemble_variable(v, 1, 1, 0);
    std::string s = text();
    EXPECT_NE(s.find(c.line), std::string::npos) << c.align_bits << "\n" << s;
    // The declaration is lowered too, so later users do not count on an alignment the object file
    // does not give.
    EXPECT_EQ(as_decl(v)->align, 64);
  }
}

TEST_F(VariableTest, UnknownSizesAndInhibitedSizeLines) {
  tree v = variable("v", build_array_type(int_type, nullptr));
  // An array without bounds has no size, so no storage can be laid out. The error is reported
  // once, and the variable is still marked as written so that it is not tried again.
  as_decl(v)->size = nullptr;
  assemble_variable(v, 1, 1, 0);
  EXPECT_EQ(errorcount, 1);
  EXPECT_TRUE(v->asm_written);
  EXPECT_EQ(text(), "");

  flag_inhibit_size_directive = 1;
  assemble_variable(variable("w", int_type, false, int_cst(int_type, 1)), 1, 0, 0);
  std::string s = text();
  EXPECT_EQ(s.find(".size"), std::string::npos) << s;
  // The flag records that a size line was really written, so it stays 0 when such lines are
  // inhibited.
  EXPECT_EQ(size_directive_output, 0);
}

struct StringCase {
  std::string bytes;
  std::string expected_prefix;
};

TEST_F(VariableTest, StringDataIsEscapedAndBrokenIntoLines) {
  // The length is given explicitly because the data is raw bytes. Quotes and backslashes get a
  // backslash, tab and newline their letter forms, and other unprintable bytes three octal digits,
  // so a digit that follows cannot be taken as part of the escape.
  const std::string with_escapes("a\"\\\t\n\xff\x01", 7);
  assemble_string(with_escapes.data(), static_cast<int>(with_escapes.size()));
  EXPECT_EQ(text(), "\t.ascii\t\"a\\\"\\\\\\t\\n\\377\\001\"\n");

  // 300 bytes without a zero: ".ascii" lines closed after 60 columns.
  std::string plain(300, 'x');
  assemble_string(plain.data(), 300);
  std::string s = text();
  EXPECT_EQ(s.substr(0, 9), "\t.ascii\t\"");
  EXPECT_EQ(s.find("\t.string"), std::string::npos);
  // The opening tab, directive, tab and quote take 9 characters, so the closing quote of the first
  // line is found at 69.
  EXPECT_EQ(s.find("\"\n"), 9u + 60u) << "60 bytes on the first line";
  EXPECT_EQ(assemble(s), "");

  // A zero after more than 256 bytes: ".ascii" until the rest of the piece
  // is 256 bytes, then one ".string".
  std::string long_piece(300, 'y');
  long_piece += '\0';
  // Of the 300 letters, 300 - 256 = 44 go to .ascii first. The zero is supplied by .string and
  // does not appear in the text.
  assemble_string(long_piece.data(), static_cast<int>(long_piece.size()));
  s = text();
  EXPECT_EQ(s, "\t.ascii\t\"" + std::string(44, 'y') + "\"\n\t.string\t\"" + std::string(256, 'y') +
                   "\"\n");

  // 5000 bytes are three chunks, each ending its own line.
  std::string big(5000, 'z');
  assemble_string(big.data(), 5000);
  s = text();
  size_t z = 0;
  // No directive contains the letter z, so counting it shows that no byte is lost or repeated
  // where the chunks meet.
  for (char c : s)
    z += c == 'z';
  EXPECT_EQ(z, 5000u);
  EXPECT_EQ(assemble(s), "");
}

TEST_F(VariableTest, FunctionsAreFramedByTheirHeaderAndSizeLine) {
  tree f = build_decl(function_decl, get_identifier("f"), int_type);
  f->public_flag = 1;
  assemble_start_function(f, "f");
  // This stands in for the function's body and its label, which assemble_start_function does not
  // write. The end label comes after the body, so .Lfe1-f is the length of the code.
  std::fputs("f:\n\tj\t$31\n", asm_out_file);
  assemble_end_function(f, "f");
  std::string s = text();
  EXPECT_EQ(s, "\t.text\n\t.align\t2\n\t.globl\tf\n\t.type\t f,@function\nf:\n\tj\t$31\n"
               ".Lfe1:\n\t.size\t f,.Lfe1-f\n");
  EXPECT_EQ(assemble(s), "");
  flag_inhibit_size_directive = 1;
  // With size lines inhibited, the end label is left out as well, since nothing would refer to it.
  assemble_end_function(f, "f");
  EXPECT_EQ(text(), "");
}

TEST_F(VariableTest, AFunctionsPoolComesFirstInReadOnlyData) {
  tree f = build_decl(function_decl, get_identifier("f"), int_type);
  f->public_flag = 1;
  current_function_decl = f;
  init_const_rtx_hash_table();
  // The entry must be in the pool before the function starts: assemble_start_function writes the
  // pool first and then switches to the text section for the header.
  force_const_mem(SImode, gen_rtx(SYMBOL_REF, SImode, "x"));
  assemble_start_function(f, "f");
  EXPECT_EQ(text(), ".section\t.rodata\n\t.align\t2\n.LC0:\n\t.word\tx\n\t.text\n\t.align\t2\n"
                    "\t.globl\tf\n\t.type\t f,@function\n");
  current_function_decl = nullptr;
}

TEST_F(VariableTest, UnderSmallDataTheFunctionTextGoesToItsOwnStream) {
  target_flags |= mask_gpopt;
  char *buffer = nullptr;
  size_t size = 0;
  // assemble_start_function redirects asm_out_file, so the main stream has to be remembered to get
  // back to it.
  FILE *main_file = asm_out_file;
  asm_out_text_file = open_memstream(&buffer, &size);
  tree f = build_decl(function_decl, get_identifier("f"), int_type);
  assemble_start_function(f, "f");
  EXPECT_EQ(asm_out_file, asm_out_text_file);
  asm_out_file = main_file;
  // The buffer and size of a memory stream are up to date only after a flush or close, so they are
  // read after this call. The buffer belongs to the caller and is freed at the end.
  std::fclose(asm_out_text_file);
  asm_out_text_file = nullptr;
  EXPECT_EQ(text(), "\t.text\n\t.align\t2\n") << "the section lines stay in the main file";
  EXPECT_EQ(std::string(buffer, size), "\t.type\t f,@function\n");
  std::free(buffer);
}

TEST_F(VariableTest, TopLevelAsmOpensUserText) {
  assemble_asm(string_of("nop", 4));
  // assemble_asm leaves the user text open, so the closing #NO_APP line has to be requested.
  app_disable();
  EXPECT_EQ(text(), " #APP\n\tnop\n #NO_APP\n");
}

TEST_F(VariableTest, TheTrampolineTemplateAssembles) {
  rtx sym = assemble_trampoline_template();
  // The symbol returned has the starred name, while the label in the text is written without the
  // star.
  EXPECT_STREQ(symbol_ref_name(sym), "*.LTRAMP0");
  std::string s = text();
  EXPECT_NE(s.find(".LTRAMP0:\n\t.word\t0x03e00821\t\t# move   $1,$31\n"), std::string::npos);
  EXPECT_EQ(assemble(s), "");
}

TEST_F(VariableTest, StaticSpaceAlignmentAndCollectorEntries) {
  // The space is a local common with an alignment of 8 bytes. Its number comes from the same
  // counter as the constant labels, which therefore stands at 1 below.
  rtx space = assemble_static_space(12);
  EXPECT_STREQ(symbol_ref_name(space), "*.LF0");
  // The argument is in bits, so 8 asks for byte alignment and writes nothing; the two .align lines
  // come from the 32-bit request and from the string constant.
  assemble_align(8);
  assemble_align(32);
  assemble_constant_align(string_of("ab", 3));
  flag_tesk_linker = 1;
  // The entry is written behind a # sign, so the assembler takes it as a comment.
  assemble_gc_entry("p");
  std::string s = text();
  EXPECT_EQ(s, "\t.local\t.LF0\n\t.comm\t.LF0,12,8\n\t.align\t2\n\t.align\t2\n"
               " #.stabs \"___PTR_LIST__\",22,0,0,p\n");
  EXPECT_EQ(const_labelno, 1);
  EXPECT_EQ(assemble(s), "");
}

TEST_F(VariableTest, FileFunctionNamesFollowTheFirstGlobalName) {
  main_input_filename = "dir/a-b.c";
  // With no global defined yet, the input file name is used. Characters such as / and - become
  // underscores, since they cannot stand in a symbol; the period is kept.
  EXPECT_STREQ(identifier_pointer(get_file_function_name('I')), "_GLOBAL_.I.dir_a_b.c");
  assemble_variable(variable("first", int_type, true, int_cst(int_type, 1)), 1, 0, 0);
  EXPECT_STREQ(identifier_pointer(get_file_function_name('D')), "_GLOBAL_.D.first");
}

} // namespace
} // namespace output_test
